#pragma once

#include "game/core/game_inst.h"

namespace game {

/// Keeps the first object of each name across scene loads, and destroys every later one as it is created. Add it
/// before the object's other components, so that a later copy creates none of them.
class DontDestroyOnLoad : public Component {
protected:
    void OnCreate() override;
};

}  // namespace game
