/*
 * Assembles the large pieces of a screen: dimmers, backdrops, windows with their ribbon and close
 * button, and menu pages. A page is two siblings under the root, a backdrop that covers everything
 * and a safe area that holds the returned box. Cover does the sizing of backdrops whenever it is
 * arranged.
 */
#include "content/ui/kit/screens.h"

#include "engine/ui/canvas.h"

namespace content {

using namespace engine;

namespace {

/// Sizes its image so that it just covers the parent in the sprite's own proportions.
class Cover : public Widget {
public:
    explicit Cover(vec2 proportions) : proportions_(proportions) {}

    void Arrange() override {
        // The larger scale wins, so no strip stays bare and the excess is cropped. A sprite of
        // 1280x720 in a parent of 1920x1200 has scales of 1.5 and 1.67, and becomes about
        // 2133x1200.
        const vec2 scales = UiRect::Of(*object().parent()).rect().size() / proportions_;
        rect().setSize(proportions_ * std::max(scales.x, scales.y));
    }

private:
    // Only the ratio matters, as the scale cancels the unit; neither side may be zero.
    vec2 proportions_;
};

Object& AddPage(Parent root, float bottom) {
    // Opaque, so that the showroom behind it is not drawn.
    AddBackdrop(root).material = std::make_shared<Material>("sprite", Blend::Opaque);
    // Only the box keeps within the safe area; the backdrop hangs on the root and so reaches under
    // the notches.
    return AddBox(AddSafeArea(root), "Page", at::Fill(0, bottom, 0, theme::kTopBarHeight));
}

}  // namespace

Image& AddDimmer(Parent parent, Color shade) {
    Image& dimmer = AddTint(parent, "Dimmer", at::Fill(), shade);
    dimmer.blocksPointer = true;
    return dimmer;
}

Image& AddBackdrop(Parent parent, const std::string& art) {
    // The size is zero until Cover sets it.
    Image& backdrop = AddPicture(parent, "Backdrop", at::Centre({}), art);
    backdrop.blocksPointer = true;
    // Reads the sprite at once, so the art must be given here and not supplied later.
    backdrop.object().Add<Cover>(backdrop.sprite()->size);
    return backdrop;
}

Object& AddSafeArea(Parent parent) {
    return AddBox(parent, "SafeArea").Add<SafeArea>().object();
}

Object& AddWindow(Parent parent, std::string name, const Place& place, const Words& title) {
    Image& window = AddPlate(parent, std::move(name), place, Plate::Window);
    window.blocksPointer = true;
    if (!title.empty()) AddTitle(window, "Title", title);
    return window.object();
}

Text& AddTitle(Parent window, std::string name, const Words& title) {
    // The margin of -44 lifts the ribbon over the window's edge: 44 of its 104 stand above and 60
    // below, which leaves 30 free within kWindowHead.
    Image& ribbon = AddPlate(window, "Ribbon", at::Top({640, 104}, {0, -44}), Plate::Ribbon, theme::kAccent);
    Text& text = AddLabel(ribbon, std::move(name), at::Fill(50, 12, 50, 4), title, theme::kTitle);
    text.setWraps(false);
    return text;
}

Button& AddCloseButton(Parent window, std::string name) {
    // Negative margins push the button out past the corner, by 30 to the right and 34 upward.
    return AddIconButton(window, std::move(name), at::TopRight(vec2(104), {-30, -34}), "close");
}

Object& AddTabPage(Parent root) {
    return AddPage(root, theme::kTabBarHeight);
}

Object& AddFullPage(Parent root) {
    return AddPage(root, 0);
}

Button& AddBackButton(Parent page, std::string name, const Words& title) {
    constexpr vec2 kSize = theme::kIconButtonSize;
    if (!title.empty()) {
        AddLabel(page, "Title", at::TopLeft({900, kSize.y}, {theme::kMargin + kSize.x + 28, 20}), title,
                 theme::kTitle.Sized(64).Left());
    }
    return AddIconButton(page, std::move(name), at::TopLeft(kSize, {theme::kMargin, 24}), "back");
}

}  // namespace content
