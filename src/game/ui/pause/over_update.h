#pragma once

#include "engine/core/component.h"

namespace game {

/// Beside the continue offer: counts it down, and keeps its video button in step with the ads.
class OverUpdate : public engine::Component {
public:
    static constexpr float kStartSeconds = 10;
    /// The count never shows a zero.
    static constexpr float kEndSeconds = 1;

    float times = kStartSeconds;

private:
    void OnFrame() override;
};

}  // namespace game
