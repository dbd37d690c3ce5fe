/*
 * Turns a stack of child views into the one banner that the ad screen shows. Adding, removing,
 * laying out or hiding a child ends in Redraw, which picks the last added visible child and passes
 * its frame, as shares of the screen, to the AdScreen. Views point back at their group without
 * owning it, and the group keeps that pointer in step.
 */
#include "services/ads/portal_views.h"

#include <algorithm>

namespace services::portal {
namespace {

constexpr float kBannerHeightShare = 0.1f;
constexpr float kBannerAspect = 6.4f;

/// How much of the screen a side takes.
float Share(int wanted, float ownPixels, float screenPixels) {
    constexpr int kFillParent = -1;
    if (wanted == kFillParent) return 1;
    // A width of 320 on a screen 1280 wide gives 0.25. Negatives other than -1 take the view's own
    // pixels.
    return std::min(1.0f, (wanted < 0 ? ownPixels : static_cast<float>(wanted)) / screenPixels);
}

/// How much of the room left over goes before the view, from four bits of its gravity.
float Alignment(int bits) {
    constexpr int kCentre = 1;
    constexpr int kEnd = 5;
    return bits == kCentre ? 0.5f : bits == kEnd ? 1.0f : 0.0f;
}

BannerFrame Frame(const LayoutParams& params, AdScreen::Pixels screen) {
    const float ownHeight = screen.height * kBannerHeightShare;
    const float width = Share(params.width, ownHeight * kBannerAspect, screen.width);
    const float height = Share(params.height, ownHeight, screen.height);
    // Gravity 81 is 80 + 1: the low bits give 1, so half the spare width goes before the banner,
    // and 80 >> 4 gives 5, so all the spare height goes above it.
    return {(1 - width) * Alignment(params.gravity & 0xF), (1 - height) * Alignment(params.gravity >> 4), width,
            height};
}

}  // namespace

void View::setLayoutParams(const LayoutParams& params) {
    layoutParams_ = params;
    if (parent_) parent_->Redraw();
}

void View::setVisibility(Visibility visibility) {
    visibility_ = visibility;
    if (parent_) parent_->Redraw();
}

ViewGroup::~ViewGroup() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

void ViewGroup::AddView(std::shared_ptr<View> view, const LayoutParams& params) {
    view->parent_ = this;
    children_.push_back(view);
    // Comes last, because it redraws and the new child must be in the list by then.
    view->setLayoutParams(params);
}

void ViewGroup::RemoveView(View& view) {
    if (view.parent_ != this) return;
    // Cleared before the erase, which destroys the view if the group held its last reference.
    view.parent_ = nullptr;
    std::erase_if(children_, [&view](const auto& child) { return child.get() == &view; });
    Redraw();
}

void ViewGroup::Redraw() {
    const auto top = std::find_if(children_.rbegin(), children_.rend(),
                                  [](const auto& child) { return child->visibility_ == Visibility::Visible; });
    if (top == children_.rend()) return screen_.HideBanner();
    screen_.ShowBanner(Frame((*top)->layoutParams_, screen_.size()), (*top)->onClose_);
}

}  // namespace services::portal
