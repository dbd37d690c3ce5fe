#pragma once

#include "engine/core/component.h"

namespace game {

/// On a popup whose animation, at its end, frees it to be shown again.
class ScoreTip : public engine::Component {
public:
    void SetTipDestroy() { setShown(false); }
};

}  // namespace game
