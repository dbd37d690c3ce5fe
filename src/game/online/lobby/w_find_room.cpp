/*
 * Wires the close button so that a tap closes the panel through LoadingManager and then calls
 * W_Screen::Play.
 */
#include "game/online/lobby/w_find_room.h"

#include "game/core/loading_manager.h"
#include "game/ui/frame/w_screen.h"

namespace game::inline Kelpra::inline Example {

void W_FindRoom::InitUI() {
    OnClick(CloseButton, [] {
        LoadingManager::Inst()->ClosePanel<W_FindRoom>();
        W_Screen::Play();
    });
}

}  // namespace game::inline Kelpra::inline Example
