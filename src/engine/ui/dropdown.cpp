/*
 * Opens a list of option buttons as a popup on the canvas and takes the chosen row's index as its
 * value. The popup is a button over the whole canvas with the list as its child, so a click beside
 * the list closes it. Each opening builds the list afresh from the current options.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kListGap = 8;

}  // namespace

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    value_ = 0;
    ShowCaption();
}

void Dropdown::setValue(int value) {
    // With three options 7 becomes 2. With none the upper bound is -1, and the outer `max` still
    // gives 0.
    value = std::max(0, std::min(value, static_cast<int>(options_.size()) - 1));
    if (std::exchange(value_, value) == value) return;
    ShowCaption();
    onChanged.Fire(value);
}

void Dropdown::ShowCaption() {
    if (caption) caption->setPlainText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::Click() {
    // A list may still be open when code or a key clicks again, and two must not pile up.
    Close();
    Build([this] {
        popup_ = object().GetAbove<Canvas>()->object().CreateChild("Dropdown List");
        Button& outside = popup_->Add<Button>();
        outside.rect().Stretch();
        // A button's look applies to everything below it, so any press effect here would shrink or
        // darken the whole list.
        outside.pressedScale = 1;
        outside.pressedTint = kWhite;
        outside.onClick.Add(*this, &Dropdown::Close);
        BuildList(*popup_);
    });
    Button::Click();
}

void Dropdown::BuildList(Object& screen) {
    const UiRect& frame = UiRect::Of(screen);
    const Rect onScreen = ScreenRect(object());
    const Rect own{frame.ScreenToLocal(onScreen.min), frame.ScreenToLocal(onScreen.max)};
    const float height = optionHeight * options_.size();
    const bool fitsBelow = own.min.y - kListGap - height >= frame.rect().min.y;
    // Up is positive. With the button from -300 to -200, a 300 high list and the frame's bottom at
    // -540, opening below would reach -608; so the top goes to -200 + 8 + 300 = 108, at most the
    // frame's top.
    const float top = fitsBelow ? own.min.y - kListGap : std::min(own.max.y + kListGap + height, frame.rect().max.y);

    Object& list = screen.CreateChild("Options");
    if (dressList) dressList(list);
    UiRect& place = list.Add<Layout>(Axis::Vertical).rect();
    place.setSize({own.size().x, height});
    place.setAnchoredPosition({own.centre().x, top - height / 2});

    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        Button& row = list.CreateChild(options_[i]).Add<Button>();
        row.rect().setSize({own.size().x, optionHeight});
        // Rows choose by index, so options with the same text stay distinct.
        row.onClick.Add(*this, [this, i] {
            Close();
            setValue(i);
        });
        if (dressOption) dressOption(row.object(), options_[i], i == value_);
    }
}

void Dropdown::Close() {
    if (popup_) popup_->Destroy();
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    // The popup hangs below the canvas and not below this object, so it would not disappear along
    // with it.
    Close();
}

}  // namespace engine
