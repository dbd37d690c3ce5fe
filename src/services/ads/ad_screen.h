#pragma once

#include <functional>

namespace services {

/// Where a banner sits, in shares of the screen measured from its top left corner.
struct BannerFrame {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

/// Draws the placeholder adverts of every network above the game. Main thread only.
class AdScreen {
public:
    struct Pixels {
        float width;
        float height;
    };

    virtual Pixels size() const = 0;

    /// Replaces the banner that is showing. With `onClose` it has a close button, which only reports the tap.
    virtual void ShowBanner(const BannerFrame& frame, std::function<void()> onClose) = 0;
    virtual void HideBanner() = 0;

    /// Whether an interstitial or a video covers the game. No other may be opened until it has closed.
    virtual bool covered() const = 0;
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
    virtual void PlayVideo(std::function<void(bool watchedToEnd)> onClosed) = 0;

protected:
    ~AdScreen() = default;
};

}  // namespace services
