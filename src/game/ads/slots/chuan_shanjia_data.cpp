/*
 * Builds the requests for videos and native adverts and sends them through one shared loader. Each
 * request carries a listener bound to a holder, so the answer lands in the holder it was made for.
 * The code ids are read from the settings once, in the constructor.
 */
#include "game/ads/slots/chuan_shanjia_data.h"

#include "engine/core/log.h"
#include "game/ads/ads_test.h"
#include "game/ads/slots/chuan_shanjia_listener.h"
#include "game/core/settings.h"

namespace game::csj {
namespace {

using namespace services::slots;

constexpr const char* kAlreadyLoaded = "广告已经加载";

constexpr int kNativeWidth = 600;
constexpr int kNativeBannerHeight = 90;
constexpr int kNativeInterstitialHeight = 400;

Request VideoRequest(const std::string& codeId) {
    return {
        .codeId = codeId,
        .deepLinks = true,
        .imageWidth = 1080,
        .imageHeight = 1920,
        .rewardName = "金币",
        .rewardAmount = 3,
        .userId = "user123",
        .mediaExtra = "media_extra",
        .orientation = Orientation::Horizontal,
    };
}

}  // namespace

ChuanShanjiaData::ChuanShanjiaData() {
    for (const std::string name : kAdSlotNames) chuanshanjiaPlacements[name] = settings().Text("ads.slots." + name);
}

void ChuanShanjiaData::LoadRewardAd(ChuanshajiaClass& csjClass, const std::string& id) {
    // A filled holder costs one call: the first empties it without a request, and only the next
    // asks for a video. Code that has used up a video therefore resets csjAD before loading again.
    if (csjClass.csjAD) {
        LogError(kAlreadyLoaded);
        csjClass.csjAD.reset();
        return;
    }
    Inst().AdNative().LoadVideo(VideoRequest(id),
                                std::make_shared<ChuanShanjiaListener::RewardVideoAdListener>(csjClass));
}

void ChuanShanjiaData::LoadNextVideo(ChuanshajiaClass& csjClass) {
    LoadRewardAd(csjClass, Inst().CodeId(csjClass.ads));
}

void ChuanShanjiaData::LoadNativeBannerAd() {
    // One native answer fills both native fields, so after either kind has arrived, neither method
    // sends another request.
    if (bannerChuanshanjia.mBannerAd) return LogError(kAlreadyLoaded);
    LoadNative(ADS::BANNER, NativeKind::Banner, kNativeBannerHeight);
}

void ChuanShanjiaData::LoadNativeIntersititialAd() {
    if (bannerChuanshanjia.mIntersititialAd) return LogError("{}", CodeId(ADS::INTERSTITIAL));
    LoadNative(ADS::INTERSTITIAL, NativeKind::Interaction, kNativeInterstitialHeight);
}

// The slot is a parameter because both kinds share bannerChuanshanjia, whose own slot is REWARD
// and would give the wrong code id.
void ChuanShanjiaData::LoadNative(ADS ads, NativeKind kind, int imageHeight) {
    const Request request{
        .codeId = CodeId(ads),
        .deepLinks = true,
        .imageWidth = kNativeWidth,
        .imageHeight = imageHeight,
        .nativeKind = kind,
    };
    AdNative().LoadNative(request, std::make_shared<ChuanShanjiaListener::NativeAdListener>(bannerChuanshanjia));
}

Loader& ChuanShanjiaData::AdNative() {
    // Made at the first use, so constructing this object does not yet need AdsTest.
    if (!adNative) adNative.emplace(AdsTest::Inst()->platform());
    return *adNative;
}

}  // namespace game::csj
