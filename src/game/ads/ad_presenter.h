/*
 * Joins the two sides of an advert: the networks call the AdScreen overrides to open one, and the
 * private close methods, driven by the buttons and the video clock, answer through the stored
 * callback. Each kind of advert has its own callback, so a banner can stay up behind a video.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads/ad_platform.h"

namespace game {

/// Shows the placeholder adverts of every network above the game, and runs the platform that the networks stand on.
class AdPresenter final : public engine::Component, public services::AdScreen {
public:
    static constexpr float kVideoSeconds = 3;

    AdPresenter();

    engine::Handle<engine::Object> banner;
    engine::Handle<engine::Button> bannerCloseButton;

    engine::Handle<engine::Object> interstitial;
    engine::Handle<engine::Button> interstitialCloseButton;

    // Its shown state also switches the clock: watchedSeconds_ grows only while this object is
    // shown.
    engine::Handle<engine::Object> video;
    engine::Handle<engine::Button> videoCloseButton;
    engine::Handle<engine::Image> videoProgress;
    engine::Handle<engine::Text> videoSecondsText;

    services::AdPlatform& platform() { return platform_; }

    Pixels size() const override;
    void ShowBanner(const services::BannerFrame& frame, std::function<void()> onClose) override;
    void HideBanner() override;
    bool covered() const override;
    void ShowInterstitial(std::function<void()> onClosed) override;
    void PlayVideo(std::function<void(bool watchedToEnd)> onClosed) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowVideoTime();
    void CloseVideo(bool watchedToEnd);
    void CloseInterstitial();

    // Constructed with a reference to this presenter, so whatever stands on the platform must be
    // gone before the presenter is.
    services::AdPlatform platform_;
    std::function<void()> onBannerClose_;
    std::function<void()> onInterstitialClosed_;
    std::function<void(bool)> onVideoClosed_;
    float watchedSeconds_ = 0;
};

}  // namespace game
