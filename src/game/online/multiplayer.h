#pragma once

#include <string>

#include "services/multiplayer/multiplayer_client.h"

namespace game {

/// The game's one client of the rooms service. It exists from first use, connected or not, and delivers its callbacks
/// at the start of every frame.
services::MultiplayerClient& Multiplayer();

inline services::Player& LocalPlayer() {
    return Multiplayer().localPlayer();
}

/// Empty outside a room.
inline services::Room& CurrentRoom() {
    return Multiplayer().room();
}

/// Connects to the server of the stored region choice.
void ConnectToChosenServer();

/// Loads a scene and holds the client's callbacks from now until that scene has run one frame, so that nothing meant
/// for the new scene is lost on the way. It works while disconnected too.
void LoadSceneOnline(const std::string& name);

}  // namespace game
