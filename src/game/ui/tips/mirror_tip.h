#pragma once

#include "engine/ui/toggle.h"

namespace game {

/// Asks whether the mirrors are worth their cost in speed. It goes when the toggle does.
class MirrorTip : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/MirrorTip";

    /// The settings' toggle, which whoever makes the question sets.
    engine::Handle<engine::Toggle> mirrorToggle;

    void clickOk() { Answer(true); }
    void clickCanle() { Answer(false); }

private:
    void OnFrame() override;
    void Answer(bool mirrorOn);
};

}  // namespace game
