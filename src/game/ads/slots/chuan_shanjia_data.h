#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/ads/ad_slots.h"
#include "game/core/game_inst.h"
#include "services/ads/slot_network.h"

/// The bridge to the network that keeps one loaded video for each slot. The game uses none of its other adverts.
namespace game::csj {

/// Holds what has been loaded for one slot.
struct ChuanshajiaClass {
    explicit ChuanshajiaClass(ADS ads) : ads(ads) {}

    const ADS ads;
    std::shared_ptr<services::slots::Video> csjAD;
    std::optional<services::slots::NativeAd> mBannerAd;
    std::optional<services::slots::NativeAd> mIntersititialAd;
};

class ChuanShanjiaData : public DataInst<ChuanShanjiaData> {
public:
    ChuanShanjiaData();

    ChuanshajiaClass rewardAdChuanshanjia{ADS::REWARD};
    ChuanshajiaClass continueAdChuanshanjia{ADS::CONTINUE};
    ChuanshajiaClass summaryAdChuanshanjia{ADS::SUMMARY};
    ChuanshajiaClass lvUpAdChuanshanjia{ADS::LVUP};
    ChuanshajiaClass testDriveAdChuanshanjia{ADS::TESTDRIVE};
    ChuanshajiaClass offlineRewardAdChuanshanjia{ADS::OFFLINEREWARD};
    ChuanshajiaClass changeNameAdChuanshanjia{ADS::CHANGENAME};
    /// For both kinds of native advert.
    ChuanshajiaClass bannerChuanshanjia{ADS::REWARD};

    /// The network's code id for each slot, by the slot's name.
    std::map<std::string, std::string> chuanshanjiaPlacements;

    /// Asks for a video for the holder. A failed load leaves it empty for the rest of the run. A holder that is not
    /// empty is an error, and is emptied instead.
    static void LoadRewardAd(ChuanshajiaClass& csjClass, const std::string& id);
    /// The same, with the code id of the holder's own slot.
    static void LoadNextVideo(ChuanshajiaClass& csjClass);

    /// A build on this network has no banner and no interstitial.
    static void ShowNativeBannerAd() {}
    static void CloseNativeBannerAd() {}
    static void ShowNativeIntersititialAd() {}

    services::slots::Loader& GetNativeAdManager() { return AdNative(); }
    void LoadNativeBannerAd();
    void LoadNativeIntersititialAd();

    /// Answers for OFFLINEREWARD alone; the ad manager asks the holders themselves.
    bool isShowAD(ADS ads) const { return ads == ADS::OFFLINEREWARD && offlineRewardAdChuanshanjia.csjAD; }

private:
    services::slots::Loader& AdNative();
    const std::string& CodeId(ADS ads) const { return chuanshanjiaPlacements.at(NameOf(ads)); }
    void LoadNative(ADS ads, services::slots::NativeKind kind, int imageHeight);

    std::optional<services::slots::Loader> adNative;
};

}  // namespace game::csj
