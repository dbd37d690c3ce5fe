#pragma once

#include <memory>
#include <string>

#include "services/ads/portal_network.h"

namespace game::Adrova {

/// The portal's banner. The network delivers a view, and placing it on the screen is up to the listener.
class AdrovaBanner {
public:
    static constexpr int MATCH_PARENT = -1;
    static constexpr int WRAP_CONTENT = -2;
    static constexpr int GRAVITY_TOP = 48;
    static constexpr int GRAVITY_BOTTOM = 85;  ///< At the right as well.
    static constexpr int GRAVITY_RIGHT = 5;
    static constexpr int GRAVITY_RIGHT_BOTTOM = 85;
    static constexpr int GRAVITY_TOP_CENTER = 49;

    /// Where the view goes when it is next shown or arrives.
    static inline int gravity = GRAVITY_TOP_CENTER;

    /// Every change to the view is posted, so it takes effect within the next frame, in the order it was asked for.
    class OnArBannerAdListenerProxy final : public services::portal::BannerListener {
    public:
        OnArBannerAdListenerProxy(AdrovaBanner& owner, services::portal::ViewGroup& container);

        /// The loaded view, if any. One that the player closed is still held, which keeps it from being replaced.
        std::shared_ptr<services::portal::View> bannerView;

        /// Shows the view, or loads one when there is none. The others do nothing without a view.
        void LoadBanner();
        void ShowBanner();
        void HideBanner();
        void DestroyBanner();
        void RefreshBanner();
        void SetBannerPos();

        void onBannerLoaded(std::shared_ptr<services::portal::View> view) override;
        void onBannerFailed(const std::string& message) override;
        void onBannerClicked() override {}
        void onBannerClosed() override;

    private:
        void ChangeView(services::AdPlatform::Task change);
        void ApplyGravity();

        AdrovaBanner& owner_;
        services::portal::ViewGroup& parentContainer;
    };

    explicit AdrovaBanner(std::string posId);

    void loadBanner();

    const std::string posId;
    const std::shared_ptr<OnArBannerAdListenerProxy> listener;

private:
    services::portal::BannerAd banner;
};

}  // namespace game::Adrova
