/*
 * Gives menu buttons one shared click path, with the action stored inside the handler.
 */
#include "game/core/panels/game_panel.h"

namespace game {

void WireButton(Component& owner, Handle<Button> button, std::function<void()> action) {
    button->onClick.Add(owner, [action = std::move(action)] {
        SoundManager::Click();
        action();
    });
}

}  // namespace game
