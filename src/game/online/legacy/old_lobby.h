#pragma once

#include "game/core/helpers/ui_ani_tween.h"
#include "game/core/panels/game_panel.h"
#include "game/online/multiplayer.h"

// What is left of an earlier lobby. Nothing opens any of it.
namespace game {

/// A match-type window that slides, beside its UIAniTween.
class NetworkModeWindow : public Component {
public:
    void ClickCanel() {
        SoundManager::Click();
        object().Get<UIAniTween>()->DestroyWindow();
    }
};

/// Connects with the client's settings as they are.
class PunTest : public Component {
public:
    void ClickPun() { Multiplayer().Connect(); }
};

inline namespace Kelpra {
inline namespace Example {

struct CreateRoomData : UIPanelData {};

class CreateRoom : public GamePanel<CreateRoomData> {
public:
    static constexpr const char* NAME = "CreateRoom";
};

}  // namespace Example
}  // namespace Kelpra
}  // namespace game
