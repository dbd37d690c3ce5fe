/*
 * Imitates an ad SDK with listeners. Loads and shows go through AdPlatform, whose callbacks run in
 * its Update and change the adverts' state there; Tell then passes the news to the worker with its
 * own reference to the listener. So ready_ and views_ belong to the UI thread and need no lock.
 */
#include "services/ads/portal_network.h"

namespace services::portal {

void init(Activity& activity, const std::string& appId, std::shared_ptr<InitListener> listener) {
    engine::Worker& worker = activity.platform().worker();
    activity.platform().Load([&worker, hasAppId = !appId.empty(), listener](bool loaded) {
        worker.Post([=] {
            // A missing id is reported ahead of a lost connection, but like the other outcomes
            // only after the load time has passed.
            if (!hasAppId) return listener->onFailed("no application id");
            if (!loaded) return listener->onFailed(AdPlatform::kOfflineMessage);
            listener->onSucceed();
        });
    });
}

void BannerAd::loadAd() {
    platform_.Load([this](bool loaded) {
        if (!loaded) return Tell(&BannerListener::onBannerFailed, AdPlatform::kOfflineMessage);
        const auto onClose = [this] { platform_.Post([this] { listener_->onBannerClosed(); }); };
        // For position "top" the views are named "banner top #1", then "banner top #2"; failed
        // loads use up no number.
        const std::string name = "banner " + posId_ + " #" + std::to_string(++views_);
        Tell(&BannerListener::onBannerLoaded, std::make_shared<View>(name, onClose));
    });
}

InterstitialAd::InterstitialAd(Activity& activity, std::string posId, std::shared_ptr<InterstitialListener> listener)
    : Advert(activity, std::move(posId), std::move(listener)) {
    Load();
}

void InterstitialAd::show() {
    // A failed load is not retried by itself, so this call is also the way to try again.
    if (!ready_) return Load();
    platform_.ShowInterstitial(nullptr, [this] {
        Tell(&InterstitialListener::onInterstitialClosed);
        Load();
    });
}

void InterstitialAd::Load() {
    ready_ = false;
    platform_.Load([this](bool loaded) {
        if (!loaded) return Tell(&InterstitialListener::onInterstitialLoadFailed, AdPlatform::kOfflineMessage);
        ready_ = true;
        Tell(&InterstitialListener::onInterstitialLoaded);
    });
}

VideoAd::VideoAd(Activity& activity, std::string posId, std::shared_ptr<VideoListener> listener)
    : Advert(activity, std::move(posId), std::move(listener)) {
    Load();
}

void VideoAd::show() {
    if (!ready_) return;
    platform_.PlayVideo([this] { Tell(&VideoListener::onVideoAdShow); }, [this](ShowResult result) { Report(result); });
}

void VideoAd::Load() {
    ready_ = false;
    platform_.Load([this](bool loaded) {
        if (!loaded) return Load();
        ready_ = true;
        Tell(&VideoListener::onVideoAdLoaded);
    });
}

void VideoAd::Report(ShowResult result) {
    if (result == ShowResult::Failed) {
        Tell(&VideoListener::onVideoAdFailed, AdPlatform::kOfflineMessage);
    } else {
        // Finished reports complete and then closed, Skipped closed alone, and Failed neither.
        if (result == ShowResult::Finished) Tell(&VideoListener::onVideoAdComplete);
        Tell(&VideoListener::onVideoAdClosed);
    }
    // Runs for every result, so ready_ turns false until another video has loaded.
    Load();
}

}  // namespace services::portal
