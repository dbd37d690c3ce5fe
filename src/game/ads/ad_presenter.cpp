/*
 * Shows adverts by switching scene objects on and off, and stores the callback that came with each
 * one until the player or the video clock closes it. OnFrame advances that clock while the video
 * is shown, then updates the platform whether or not an advert is open.
 */
#include "game/ads/ad_presenter.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/host/host.h"
#include "game/core/panels/game_panel.h"

namespace game {

AdPresenter::AdPresenter() : platform_(*this, host().network(), worker()) {}

void AdPresenter::OnCreate() {
    WireButton(*this, bannerCloseButton, [this] { onBannerClose_(); });
    WireButton(*this, interstitialCloseButton, [this] { CloseInterstitial(); });
    WireButton(*this, videoCloseButton, [this] { CloseVideo(false); });
}

void AdPresenter::OnFrame() {
    if (video->shown()) {
        watchedSeconds_ += deltaTime();
        ShowVideoTime();
        if (watchedSeconds_ >= kVideoSeconds) CloseVideo(true);
    }
    platform_.Update(deltaTime());
}

AdPresenter::Pixels AdPresenter::size() const {
    const vec2 screen = host().screenSize();
    return {screen.x, screen.y};
}

void AdPresenter::ShowBanner(const services::BannerFrame& frame, std::function<void()> onClose) {
    // The frame counts from the top and anchors from the bottom: top 0 with height 0.25 puts the
    // lower edge at 0.75.
    const vec2 bottomLeft{frame.left, 1 - frame.top - frame.height};
    UiRect::Of(*banner).setAnchors(bottomLeft, bottomLeft + vec2(frame.width, frame.height));
    onBannerClose_ = std::move(onClose);
    // The wired button calls onBannerClose_ unchecked, and an empty std::function would throw, so
    // without a callback the button stays hidden.
    bannerCloseButton->setShown(onBannerClose_ != nullptr);
    banner->setShown(true);
}

void AdPresenter::HideBanner() {
    banner->setShown(false);
}

bool AdPresenter::covered() const {
    return interstitial->shown() || video->shown();
}

void AdPresenter::ShowInterstitial(std::function<void()> onClosed) {
    onInterstitialClosed_ = std::move(onClosed);
    interstitial->setShown(true);
}

void AdPresenter::CloseInterstitial() {
    interstitial->setShown(false);
    // The callback is emptied before it runs, so it may open the next interstitial without losing
    // the new callback.
    if (const auto onClosed = std::exchange(onInterstitialClosed_, nullptr)) onClosed();
}

void AdPresenter::PlayVideo(std::function<void(bool)> onClosed) {
    onVideoClosed_ = std::move(onClosed);
    watchedSeconds_ = 0;
    ShowVideoTime();
    video->setShown(true);
}

void AdPresenter::ShowVideoTime() {
    videoProgress->setFillAmount(watchedSeconds_ / kVideoSeconds);
    // Rounded up: 2.2 seconds left reads 3, and 0 appears only at the end.
    videoSecondsText->setText(std::to_string(static_cast<int>(std::ceil(kVideoSeconds - watchedSeconds_))));
}

void AdPresenter::CloseVideo(bool watchedToEnd) {
    video->setShown(false);
    if (const auto onClosed = std::exchange(onVideoClosed_, nullptr)) onClosed(watchedToEnd);
}

}  // namespace game
