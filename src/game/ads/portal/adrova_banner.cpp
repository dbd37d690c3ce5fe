/*
 * Brings a banner view from the network's listener into the root layout and changes it there.
 * loadBanner starts a load, and onBannerLoaded posts the task that stores the view and adds it to
 * the container. The later requests go through ChangeView, so bannerView is assigned and reset
 * only in tasks on the UI thread.
 */
#include "game/ads/portal/adrova_banner.h"

#include "engine/core/log.h"
#include "game/ads/portal/adrova_context.h"

namespace game::Adrova {

using engine::Log;
using services::portal::Visibility;
using Proxy = AdrovaBanner::OnArBannerAdListenerProxy;

// An AdrovaContext must exist by now, since the root layout and the activity come from it. The
// members are built in the order of their declaration, so the id and the listener are ready when
// the banner takes them.
AdrovaBanner::AdrovaBanner(std::string id)
    : posId(std::move(id)),
      listener(std::make_shared<Proxy>(*this, AdrovaContext::GetRootLayout())),
      banner(AdrovaContext::GetActivity(), posId, listener) {}

void AdrovaBanner::loadBanner() {
    Log("loadBanner---");
    banner.loadAd();
}

Proxy::OnArBannerAdListenerProxy(AdrovaBanner& owner, services::portal::ViewGroup& container)
    : owner_(owner), parentContainer(container) {}

void Proxy::LoadBanner() {
    if (bannerView) {
        ShowBanner();
    } else {
        owner_.loadBanner();
    }
}

void Proxy::ShowBanner() {
    ChangeView([this] {
        ApplyGravity();
        Log("BannerOpen{}", bannerView->name());
        bannerView->setVisibility(Visibility::Visible);
    });
}

void Proxy::HideBanner() {
    ChangeView([this] { bannerView->setVisibility(Visibility::Gone); });
}

void Proxy::DestroyBanner() {
    ChangeView([this] {
        parentContainer.RemoveView(*bannerView);
        Log("BannerViewDestroy========{}", bannerView->name());
        bannerView.reset();
    });
}

void Proxy::RefreshBanner() {
    ChangeView([this] { parentContainer.Redraw(); });
}

void Proxy::SetBannerPos() {
    ChangeView([this] { ApplyGravity(); });
}

void Proxy::onBannerLoaded(std::shared_ptr<services::portal::View> view) {
    Log("Banner loaded");
    AdrovaContext::RunOnUIThread([this, view] {
        // Two loads can be under way at once, and a view that is no longer held could never be hidden.
        if (bannerView) parentContainer.RemoveView(*bannerView);
        bannerView = view;
        // Gravity is read when the task runs, so a position set while the advert was loading still
        // counts.
        parentContainer.AddView(view, {.width = WRAP_CONTENT, .height = WRAP_CONTENT, .gravity = gravity});
    });
}

void Proxy::onBannerFailed(const std::string& message) {
    Log("Banner onBannerLoadFailed:{}", message);
}

void Proxy::onBannerClosed() {
    if (bannerView) parentContainer.RemoveView(*bannerView);
    Log("close Banner");
}

void Proxy::ChangeView(services::AdPlatform::Task change) {
    if (!bannerView) return;
    AdrovaContext::RunOnUIThread([this, change] {
        // Tested again because an earlier task may have dropped the view while this one waited.
        // When DestroyBanner and then ShowBanner are called in one frame, both pass the first
        // test, but the second task finds no view and does nothing.
        if (bannerView) change();
    });
}

void Proxy::ApplyGravity() {
    services::portal::LayoutParams params = bannerView->layoutParams();
    params.gravity = gravity;
    bannerView->setLayoutParams(params);
}

}  // namespace game::Adrova
