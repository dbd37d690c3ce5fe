/*
 * Routes the game's advert requests to the network named by adType() and brings the reward back.
 * OnCreate builds the clients, OnStart starts the chosen one, and later requests choose by
 * adType() again. GetADID ties a slot to its names in the networks and to its success handler.
 * Mediation finds that handler again from the scene that was shown, while placement and portal
 * videos rely on the one that WatchAD saved in action.
 */
#include "game/ads/ads_test.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "game/ads/ad_presenter.h"
#include "game/ads/portal/adrova_banner.h"
#include "game/ads/portal/adrova_context.h"
#include "game/ads/portal/adrova_interstitial.h"
#include "game/ads/portal/adrova_vorn.h"
#include "game/ads/slots/chuan_shanjia_data.h"
#include "game/core/settings.h"
#include "game/core/user_config.h"
#include "game/core/user_info.h"
#include "services/ads/mediation_network.h"
#include "services/ads/placement_network.h"

namespace game {
namespace {

using namespace Adrova;
using csj::ChuanShanjiaData;
using services::MediationNetwork;
using services::ShowResult;

constexpr float kPortalGrantDelaySeconds = 0.5f;

// The mediation network's banner, in shares of the screen.
constexpr float kBannerLeft = 0.25f;
constexpr float kBannerWidth = 0.5f;
constexpr float kBannerHeight = 0.123f;
constexpr int kBannerRefreshSeconds = 30;

ADTYPE adType() {
    return UserConfig::Inst()->curADType;
}

const std::string& AdSetting(const std::string& name) {
    return settings().Text("ads." + name);
}

// ADS::REWARD, for example, reads the setting ads.mediation.REWARD.
const std::string& SceneOf(ADS ads) {
    return AdSetting("mediation." + NameOf(ads));
}

}  // namespace

/// Every network's client exists; only that of the build is ever started.
struct AdsTest::Networks {
    // Asks the owner for its platform, which goes through the presenter handle, so the presenter
    // must be set before this is constructed.
    explicit Networks(AdsTest& owner)
        : mediation(owner.platform(), SceneOf(ADS::INTERSTITIAL)),
          placements(owner.platform()),
          portal(owner.platform(), owner, AdSetting("portal.video")) {}

    MediationNetwork mediation;
    services::PlacementNetwork placements;
    // Both portal adverts stay empty until they are requested, so their users check them first.
    std::optional<AdrovaBanner> banner;
    std::optional<AdrovaInterstitial> interstitial;
    AdrovaContext portal;  // Last, so that it waits for the portal's listeners while their adverts still exist.
};

AdsTest::AdsTest() = default;
AdsTest::~AdsTest() = default;

void AdsTest::OnCreate() {
    // The stored number is inverted: 0 means that banners and interstitials are on, 1 that they
    // are off.
    setIsOpenBanner(store().GetInt(UserInfo::ISAD) == 0);
    networks_ = std::make_unique<Networks>(*this);
}

void AdsTest::OnStart() {
    switch (adType()) {
        case ADTYPE::YOMOB: StartMediation(); break;
        case ADTYPE::CHUANSHANJIA:
            // Each rewarded slot loads ahead of time, because IsShowAD refuses a slot whose holder
            // has no advert yet.
            for (ADS ads : kVideoSlots) ChuanShanjiaData::LoadNextVideo(GetADID(ads).holder);
            break;
        case ADTYPE::PLEXA: networks_->placements.Initialize(AdSetting("placement.gameId"), false); break;
        case ADTYPE::_Vorn:
            services::portal::init(AdrovaContext::GetActivity(), AdSetting("portal.appId"),
                                   std::make_shared<OnArInitListenerProxy_Vorn>());
            // A starting position for a banner requested before ShowBanner has chosen one.
            AdrovaBanner::gravity = AdrovaBanner::GRAVITY_TOP_CENTER;
            break;
        default: break;
    }
}

void AdsTest::OnDestroy() {
    networks_.reset();  // While the presenter, on whose platform they stand, still exists.
}

services::AdPlatform& AdsTest::platform() const {
    return presenter->platform();
}

void AdsTest::setIsOpenBanner(bool isOpen) {
    m_isOpenBanner = isOpen;
    store().SetInt(UserInfo::ISAD, isOpen ? 0 : 1);
}

AdsTest::AdIds AdsTest::GetADID(ADS ads) {
    // Both names are built from the holder's own slot, not from the argument, so a slot that falls
    // through to the default gets one consistent set of ids.
    const auto ids = [](csj::ChuanshajiaClass& holder, SuccessHandler onSuccess) {
        return AdIds{SceneOf(holder.ads), holder, AdSetting("placement." + NameOf(holder.ads)), onSuccess};
    };
    ChuanShanjiaData& data = ChuanShanjiaData::Inst();
    switch (ads) {
        case ADS::REWARD: return ids(data.rewardAdChuanshanjia, &AdsTest::rewardSucces);
        case ADS::CONTINUE: return ids(data.continueAdChuanshanjia, &AdsTest::WatchContinueADSuccess);
        case ADS::SUMMARY: return ids(data.summaryAdChuanshanjia, &AdsTest::WatchSummarySuccess);
        case ADS::LVUP: return ids(data.lvUpAdChuanshanjia, &AdsTest::WatchLvUpRewardSuccess);
        case ADS::TESTDRIVE: return ids(data.testDriveAdChuanshanjia, &AdsTest::WatchTestDriveSuccese);
        case ADS::OFFLINEREWARD: return ids(data.offlineRewardAdChuanshanjia, &AdsTest::WatchOfflineSuccess);
        case ADS::CHANGENAME: return ids(data.changeNameAdChuanshanjia, &AdsTest::WatchChangeNameADSuccess);
        default: return ids(data.rewardAdChuanshanjia, &AdsTest::SetNull);
    }
}

// The check that guards WatchAD. Each network is asked by its own kind of id, and a build without
// a network answers false.
bool AdsTest::IsShowAD(ADS ads) const {
    const AdIds ids = GetADID(ads);
    switch (adType()) {
        case ADTYPE::YOMOB: return networks_->mediation.CouldShow(ids.scene);
        case ADTYPE::CHUANSHANJIA: return ids.holder.csjAD != nullptr;
        case ADTYPE::PLEXA: return networks_->placements.IsReady(ids.placement);
        case ADTYPE::_Vorn:
            // While banners are switched on, a portal video also waits for the banner's view to
            // exist. With them off, the video alone decides.
            return AdrovaVorn::video &&
                   (!m_isOpenBanner || (networks_->banner && networks_->banner->listener->bannerView));
        default: return false;
    }
}

void AdsTest::WatchAD(ADS ads) {
    if (!IsShowAD(ads)) return;
    const AdIds ids = GetADID(ads);
    switch (adType()) {
        // No handler is saved here, since the show event names its scene and OnAdShowSuccess finds
        // the slot from that.
        case ADTYPE::YOMOB: networks_->mediation.Show(ids.scene); break;
        // IsShowAD has just found csjAD to be non-null, which makes this dereference valid.
        case ADTYPE::CHUANSHANJIA: ids.holder.csjAD->Show(); break;
        case ADTYPE::PLEXA:
            // Saved before the video starts, because the result that comes back does not say which
            // slot it belongs to.
            action = ids.onSuccess;
            networks_->placements.Show(ids.placement, [this](ShowResult result) { HandleShowResult(result); });
            break;
        case ADTYPE::_Vorn:
            action = ids.onSuccess;
            AdrovaVorn::video->show();
            break;
        default: break;
    }
}

void AdsTest::WatchOrGrant(ADS ads) {
    WatchAD(ads);
    // WatchAD did nothing in such a build, as IsShowAD was false, so the reward is paid once. With
    // a network whose video is not ready, no reward is given.
    if (adType() == ADTYPE::NONE) std::invoke(GetADID(ads).onSuccess, this);
}

void AdsTest::ShowBanner(BannerType bannerType) {
    if (!m_isOpenBanner) return;
    if (adType() == ADTYPE::YOMOB) {
        const bool couldShow = networks_->mediation.CouldShow(SceneOf(ADS::BANNER));
        if (couldShow) networks_->mediation.Show(SceneOf(ADS::BANNER));
        Log("{}", couldShow ? "SHOWSHOW BANNER" : "NONONONO BANNER");
    } else if (adType() == ADTYPE::CHUANSHANJIA) {
        ChuanShanjiaData::ShowNativeBannerAd();
    } else if (adType() == ADTYPE::_Vorn) {
        // Set before either load below, so that the banner is requested with its new position. Any
        // type other than TOP goes to the bottom right.
        AdrovaBanner::gravity =
            bannerType == BannerType::TOP ? AdrovaBanner::GRAVITY_TOP_CENTER : AdrovaBanner::GRAVITY_RIGHT_BOTTOM;
        if (networks_->banner) {
            networks_->banner->listener->LoadBanner();
        } else {
            RequestBanner();
        }
    }
}

// Does not look at m_isOpenBanner, so a banner already on screen can still be hidden after the
// switch is turned off.
void AdsTest::HideBanner() {
    if (adType() == ADTYPE::YOMOB) networks_->mediation.CloseBanner(SceneOf(ADS::BANNER));
    if (adType() == ADTYPE::CHUANSHANJIA) ChuanShanjiaData::CloseNativeBannerAd();
    if (networks_->banner) networks_->banner->listener->HideBanner();
}

void AdsTest::DestroyBanner() {
    if (networks_->banner) networks_->banner->listener->DestroyBanner();
}

void AdsTest::WatchInterstitial() {
    if (!m_isOpenBanner) return;
    if (adType() == ADTYPE::YOMOB) networks_->mediation.Show(SceneOf(ADS::INTERSTITIAL));
    if (adType() == ADTYPE::CHUANSHANJIA) ChuanShanjiaData::ShowNativeIntersititialAd();
    if (networks_->interstitial) networks_->interstitial->show();
}

void AdsTest::StartMediation() {
    MediationNetwork& mediation = networks_->mediation;
    // Assigned before Initialize, so that the callback is in place whenever the start completes.
    mediation.onInitFinished = [this, &mediation] {
        Log("the mediation network has started");
        const vec2 screen = host().screenSize();
        // This network takes pixels, so the shares are multiplied out here: a screen of 1000 by
        // 2000 gives a banner 500 wide and 246 high, starting 250 from the left.
        mediation.SetBannerConfig({
            .scene = SceneOf(ADS::BANNER),
            .kind = MediationNetwork::BannerKind::Normal,
            .left = kBannerLeft * screen.x,
            .top = 0,
            .width = kBannerWidth * screen.x,
            .height = kBannerHeight * screen.y,
            .refreshSeconds = kBannerRefreshSeconds,
        });
        Preload();
    };
    mediation.Initialize(AdSetting("mediation.appId"));
    mediation.onShowSuccess = [this](const std::string& scene, const std::string&) { OnAdShowSuccess(scene); };
}

void AdsTest::Preload() {
    Log("PreloadAd");
    networks_->mediation.Preload();
    networks_->mediation.onPreloadSuccess = [] { Log("PreloadAdSuccess"); };
}

// This network never says how a video ended, so being shown is what earns the reward.
void AdsTest::OnAdShowSuccess(const std::string& scene) {
    for (ADS ads : kVideoSlots) {
        // The first slot with this scene wins, so the scenes of the video slots must differ.
        // Banners and interstitials are not in kVideoSlots and earn nothing by being shown.
        if (SceneOf(ads) == scene) return std::invoke(GetADID(ads).onSuccess, this);
    }
}

void AdsTest::HandleShowResult(ShowResult result) {
    switch (result) {
        // Only a finished video pays. action still holds the handler that WatchAD saved for it.
        case ShowResult::Finished: std::invoke(action, this); break;
        case ShowResult::Skipped: Log("The ad was skipped before reaching the end."); break;
        case ShowResult::Failed:
            networks_->placements.Initialize(AdSetting("placement.gameId"), true);
            LogError("The ad failed to be shown.");
            break;
    }
}

void AdsTest::RequestBanner() {
    Log("creating the portal's banner");
    if (networks_->banner) return networks_->banner->listener->LoadBanner();
    AdrovaContext::RunOnUIThread([this] {
        // Checked again inside the task: if two requests were queued before the first ran, the
        // second would otherwise replace the banner just made.
        if (!networks_->banner) networks_->banner.emplace(AdSetting("portal.banner")).loadBanner();
    });
}

void AdsTest::RequestInterstitial() {
    // Repeated requests keep the first interstitial; emplacing again would destroy it.
    if (!networks_->interstitial) networks_->interstitial.emplace(AdSetting("portal.interstitial"));
}

void AdsTest::DelayWatchADSuccess() {
    // The handler is copied now, so a video started during the delay cannot change which reward
    // this one pays.
    After(kPortalGrantDelaySeconds, [this, earned = action] { std::invoke(earned, this); });
}

}  // namespace game
