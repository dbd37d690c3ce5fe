#pragma once

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

/// An older continue window, which W_Over has replaced.
class OVER : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/OVER";
    static inline engine::Handle<OVER> inst;

    engine::Handle<engine::Text> failText, coinText;
    /// The time left to decide.
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Button> videoButton;

    bool isOverTime() const { return isOverTime_; }
    /// Stopping the countdown removes its slider.
    void setIsOverTime(bool running);

private:
    void OnCreate() override;

    bool isOverTime_ = true;
};

}  // namespace game
