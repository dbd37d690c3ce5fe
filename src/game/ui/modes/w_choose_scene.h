#pragma once

#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_ChooseSceneData : UIPanelData {};

/// The choice of where an endless or a speed run takes place. The first scene is free, the others are bought once.
class W_ChooseScene : public GamePanel<W_ChooseSceneData> {
public:
    static constexpr const char* NAME = "W_ChooseScene";

    Handle<Button> Scene01Button, Scene02Button, Scene03Button, CloseButton;
    Handle<Object> Scene02Lock, Scene03Lock;

    /// Starts the race if the scene has been bought, and otherwise offers it for sale.
    void ClickScene(int sceneID);
    /// Starts the race.
    void InScene(int sceneID);

protected:
    void InitUI() override;
    void OnShow() override;

private:
    void BackToModes();
};

}  // namespace game::inline Kelpra::inline Example
