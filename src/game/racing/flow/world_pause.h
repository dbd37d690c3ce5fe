#pragma once

#include "engine/core/component.h"

namespace game {

/// On the world room's pause overlay, under which the race runs on.
class WorldPause : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/WorldPause";

    void ClickContinue();
    /// Leaves the race for the world results.
    void ClickHome();

private:
    void OnLateFrame() override;
};

}  // namespace game
