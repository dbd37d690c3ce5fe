#pragma once

#include "game/core/game_inst.h"
#include "game/ui/career/level_item.h"

namespace game {

/// Runs the career map's selection: shows the chosen level's details and starts it.
class CarSceneManager : public GameInst<CarSceneManager> {
public:
    /// The map. Its children from the second on are the levels.
    Handle<Object> ground;
    /// The marker over the selected level.
    Handle<Object> jiantouObj;
    /// One of the two shows, by whether the selected level is locked.
    Handle<Object> playObj, lockPlayObj;
    SpriteRef lockSprite;

    Handle<Image> sceneImage, lubiaoImage;
    /// Each with a LanguageText.
    Handle<Text> matchCountText, matchInfoText, earnText, roadText;

    /// The selected level; at first the current one.
    Handle<LevelItem> lastLevel;

    void OnButtonClick(Object& item);
    void Select(LevelItem& level);
    void SetInfo(const LevelConfig& levelConfig);
    /// Starts the selected level. Only the buttons keep the player from a locked one.
    void Play();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
};

}  // namespace game
