#pragma once

#include <memory>
#include <string>

#include "services/ads/portal_views.h"

/// The game portal's ad network. Call it on the UI thread. It calls its listeners on the platform's worker, which may
/// be another thread, except for onBannerClosed. Its objects must live until the platform stops updating.
namespace services::portal {

class InitListener {
public:
    virtual ~InitListener() = default;
    virtual void onSucceed() = 0;
    virtual void onFailed(const std::string& msg) = 0;
};

class BannerListener {
public:
    virtual ~BannerListener() = default;
    /// The listener puts the view on the screen itself.
    virtual void onBannerLoaded(std::shared_ptr<View> view) = 0;
    virtual void onBannerFailed(const std::string& message) = 0;
    virtual void onBannerClicked() = 0;
    /// Called on the UI thread.
    virtual void onBannerClosed() = 0;
};

class InterstitialListener {
public:
    virtual ~InterstitialListener() = default;
    virtual void onInterstitialLoaded() = 0;
    virtual void onInterstitialLoadFailed(const std::string& message) = 0;
    virtual void onInterstitialClicked() = 0;
    virtual void onInterstitialClosed() = 0;
};

class VideoListener {
public:
    virtual ~VideoListener() = default;
    virtual void onVideoAdLoaded() = 0;
    virtual void onVideoAdShow() = 0;
    virtual void onVideoAdClicked() = 0;
    virtual void onVideoAdClosed() = 0;
    virtual void onVideoAdFailed(const std::string& message) = 0;
    virtual void onVideoAdComplete() = 0;
};

/// Reports once; a failed start is not tried again.
void init(Activity& activity, const std::string& appId, std::shared_ptr<InitListener> listener);

/// What the three kinds of advert share: a position and a listener that is called off the UI thread.
template <class Listener>
class Advert {
public:
    Advert(Activity& activity, std::string posId, std::shared_ptr<Listener> listener)
        : platform_(activity.platform()), posId_(std::move(posId)), listener_(std::move(listener)) {}
    Advert(const Advert&) = delete;
    Advert& operator=(const Advert&) = delete;

protected:
    template <class Callback, class... Args>
    void Tell(Callback callback, Args... args) const {
        platform_.worker().Post([listener = listener_, callback, args...] { ((*listener).*callback)(args...); });
    }

    AdPlatform& platform_;
    std::string posId_;
    std::shared_ptr<Listener> listener_;
};

class BannerAd : public Advert<BannerListener> {
public:
    using Advert::Advert;

    /// Every load that succeeds delivers a new view.
    void loadAd();

private:
    int views_ = 0;
};

/// Loads by itself, when it is made and after every show.
class InterstitialAd : public Advert<InterstitialListener> {
public:
    InterstitialAd(Activity& activity, std::string posId, std::shared_ptr<InterstitialListener> listener);

    /// Without a loaded advert it only starts another load.
    void show();

private:
    void Load();

    bool ready_ = false;
};

/// Loads by itself, when it is made and after every show, trying until it succeeds.
class VideoAd : public Advert<VideoListener> {
public:
    VideoAd(Activity& activity, std::string posId, std::shared_ptr<VideoListener> listener);

    bool isReady() const { return ready_; }
    void show();

private:
    void Load();
    void Report(ShowResult result);

    bool ready_ = false;
};

}  // namespace services::portal
