#pragma once

#include "game/core/modes.h"
#include "services/multiplayer/room.h"

namespace game {

/// Five for DEFAULT, the custom rooms and quick matches; two for any other type, which in practice is a ranked match.
int MaxPlayers(RoomType roomType);

/// The options of every room that the game creates.
services::RoomOptions RaceRoomOptions(RoomType roomType, int sceneID, NetworkMode networkMode, bool isNixing);

}  // namespace game
