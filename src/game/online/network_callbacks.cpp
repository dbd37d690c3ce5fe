/*
 * Registers the component with the multiplayer client on enable and removes it on disable.
 */
#include "game/online/network_callbacks.h"

#include "game/online/multiplayer.h"

namespace game {

void NetworkCallbacks::OnEnable() {
    Multiplayer().AddListener(*this);
}

void NetworkCallbacks::OnDisable() {
    Multiplayer().RemoveListener(*this);
}

}  // namespace game
