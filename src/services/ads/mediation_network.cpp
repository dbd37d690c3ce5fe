/*
 * Tracks which scenes can be shown and sends each to the platform as a banner, interstitial or
 * video. The order matters: Initialize, then Preload once onInitFinished has run, then Show once
 * the preload has succeeded. Callbacks capture this object, so it must live until the platform
 * stops updating.
 */
#include "services/ads/mediation_network.h"

namespace services {

MediationNetwork::MediationNetwork(AdPlatform& platform, std::string interstitialScene)
    : platform_(platform), interstitialScene_(std::move(interstitialScene)) {}

void MediationNetwork::Initialize(const std::string& appId) {
    if (appId.empty()) return;
    platform_.Post([this] {
        initialized_ = true;
        if (onInitFinished) onInitFinished();
    });
}

void MediationNetwork::SetBannerConfig(const BannerConfig& config) {
    const AdScreen::Pixels screen = platform_.screen().size();
    bannerScene_ = config.scene;
    // Pixels become shares of the screen: 320 of 1280 pixels wide gives 0.25.
    bannerFrame_ = {config.left / screen.width, config.top / screen.height, config.width / screen.width,
                    config.height / screen.height};
}

void MediationNetwork::Preload() {
    if (!initialized_) return;
    platform_.Load([this](bool loaded) {
        if (!loaded) return Preload();
        preloaded_ = true;
        if (onPreloadSuccess) onPreloadSuccess();
    });
}

bool MediationNetwork::CouldShow(const std::string& scene) const {
    return preloaded_ && !reloading_.contains(scene);
}

void MediationNetwork::Show(const std::string& scene) {
    if (!CouldShow(scene)) return;
    const auto reportShown = [this, scene] { ReportShown(scene); };
    // Until SetBannerConfig is called bannerScene_ is empty and matches no scene, so a banner
    // shown before that falls through to the other branches.
    if (scene == bannerScene_) {
        platform_.screen().ShowBanner(bannerFrame_, nullptr);
        platform_.Post(reportShown);
    } else if (scene == interstitialScene_) {
        platform_.ShowInterstitial(reportShown, [this, scene] { Reload(scene); });
    } else {
        // The result is ignored: a video skipped or failed is reloaded just like a finished one.
        platform_.PlayVideo(reportShown, [this, scene](ShowResult) { Reload(scene); });
    }
}

void MediationNetwork::CloseBanner(const std::string& scene) {
    if (scene == bannerScene_) platform_.screen().HideBanner();
}

void MediationNetwork::ReportShown(const std::string& scene) {
    if (onShowSuccess) onShowSuccess(scene, "placeholder");
}

void MediationNetwork::Reload(const std::string& scene) {
    // Makes CouldShow refuse the scene until a load succeeds; inserting it again on a retry
    // changes nothing.
    reloading_.insert(scene);
    platform_.Load([this, scene](bool loaded) {
        if (!loaded) return Reload(scene);
        reloading_.erase(scene);
    });
}

}  // namespace services
