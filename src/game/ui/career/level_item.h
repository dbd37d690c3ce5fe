#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/config/levels_config.h"
#include "game/core/game_inst.h"

namespace game {

class CarSceneManager;

/// One stop on the career map: done, current or locked. Its object is named by the level's ID.
class LevelItem : public Component {
public:
    Handle<Text> nameText;
    Handle<Image> levelImage;
    /// Shows the kind of mission, or the lock.
    Handle<Image> matchImage;

    const LevelConfig* levelConfig = nullptr;
    bool lockLevel = false;
    /// The highest unlocked level, until it has been won.
    bool isActiveLevel = false;

    /// Colours the stop. The current level keeps its own colour either way.
    void ShowSelected(bool selected);

protected:
    void OnCreate() override;

private:
    Handle<CarSceneManager> sceneManager;
};

}  // namespace game
