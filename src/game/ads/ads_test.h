#pragma once

#include <memory>
#include <string>

#include "game/ads/ad_slots.h"
#include "game/ads/portal/adrova_client.h"
#include "game/core/game_inst.h"

namespace services {
class AdPlatform;
enum class ShowResult;
}  // namespace services

namespace game {

class AdPresenter;
enum class BonusSource;
namespace csj {
struct ChuanshajiaClass;
}

/// The ad manager: the game's one way to adverts. It starts the build's network, routes every request to it and grants
/// the reward of a video. It lives with the play context.
class AdsTest final : public GameInst<AdsTest>, public Adrova::AdrovaClient {
public:
    enum class BannerType { TOP, BOTTON };
    using SuccessHandler = void (AdsTest::*)();

    /// What each network calls a slot, and what its video earns.
    struct AdIds {
        std::string scene;
        csj::ChuanshajiaClass& holder;
        std::string placement;
        SuccessHandler onSuccess;
    };

    AdsTest();
    ~AdsTest() override;

    Handle<AdPresenter> presenter;
    /// The car that the pending test-drive video unlocks.
    int testDriveCarID = 0;

    /// The stored switch for banners and interstitials. Rewarded videos are offered regardless.
    bool isOpenBanner() const override { return m_isOpenBanner; }
    void setIsOpenBanner(bool isOpen);

    /// Whether the slot's video can be shown now.
    bool IsShowAD(ADS ads) const;
    /// Plays the slot's video if there is one. The slot's handler runs in a later frame, or never.
    void WatchAD(ADS ads);
    /// WatchAD, except that a build without an ad network runs the slot's handler at once.
    void WatchOrGrant(ADS ads);

    void ShowBanner(BannerType bannerType);
    void HideBanner();
    void DestroyBanner();
    void WatchInterstitial();

    /// A slot without a video has the ids of REWARD and the handler SetNull.
    static AdIds GetADID(ADS ads);

    // The success handlers. One whose panel has closed meanwhile still reports its event.

    void rewardSucces();
    void WatchContinueADSuccess();
    void WatchSummarySuccess();
    void WatchLvUpRewardSuccess();
    void WatchTestDriveSuccese();
    void WatchOfflineSuccess();
    void WatchChangeNameADSuccess();
    void SetNull() {}

    // For the bridges to the networks.

    services::AdPlatform& platform() const;
    void RequestBanner() override;
    void RequestInterstitial() override;
    void DelayWatchADSuccess() override;

private:
    struct Networks;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void StartMediation();
    void Preload();
    void OnAdShowSuccess(const std::string& scene);
    void HandleShowResult(services::ShowResult result);

    void GrantTipMultiple(BonusSource source);
    void ShowCoinTipSoon(int coins);

    bool m_isOpenBanner = true;
    /// The handler of the latest video, for the networks that do not say which slot has finished.
    SuccessHandler action = &AdsTest::SetNull;
    std::unique_ptr<Networks> networks_;
};

}  // namespace game
