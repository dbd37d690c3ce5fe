#pragma once

#include "game/core/modes.h"
#include "services/multiplayer/room.h"

namespace game {

/// Two for a ranked match, otherwise five.
int MaxPlayers(RoomType roomType);

/// The options of every room that the game creates.
services::RoomOptions RaceRoomOptions(RoomType roomType, int sceneID, NetworkMode networkMode, bool isNixing);

}  // namespace game
