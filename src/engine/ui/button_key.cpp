/*
 * Lets keys hold and click buttons, once per call of `DispatchAll`. It first judges every key
 * against the screen as it stands, and only then holds, releases and clicks, so that no click can
 * affect another key's verdict.
 */
#include "engine/ui/button_key.h"

#include <limits>

#include "engine/core/local.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// A key holds its button like one more pointer, under a number far from those of the fingers and the mouse.
constexpr int kFirstKeyPointer = std::numeric_limits<int>::min();

struct ButtonKeys {
    std::vector<Handle<ButtonKey>> created;
};

}  // namespace

void ButtonKey::DispatchAll() {
    auto& all = Local<ButtonKeys>().created;
    std::erase(all, nullptr);

    std::vector<std::pair<Handle<ButtonKey>, bool>> verdicts;
    for (const auto& each : all) verdicts.emplace_back(each, each->Works());

    for (const auto& [each, works] : verdicts) {
        each->setHolding(works);
        // Checked again, because an earlier click in this loop may have switched the button off.
        if (works && input().KeyWentDown(each->key_) && each->button_->running()) each->button_->Click();
    }
}

void ButtonKey::OnCreate() {
    button_ = object().Get<Button>();
    Local<ButtonKeys>().created.push_back(this);
}

bool ButtonKey::Works() const {
    // A quick tap may be down and up again within one frame, so being held is not enough to ask
    // for.
    if (!input().KeyHeld(key_) && !input().KeyWentDown(key_)) return false;
    return running() && button_ && button_->running() && button_->interactable() &&
           HandlerAt(ScreenRect(object()).centre()).get() == &object();
}

void ButtonKey::setHolding(bool holding) {
    if (button_) button_->setHeldBy(kFirstKeyPointer + static_cast<int>(key_), holding && button_->running());
}

}  // namespace engine
