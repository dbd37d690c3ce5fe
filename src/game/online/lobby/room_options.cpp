/*
 * Decides how many players a room takes and which properties it carries, so that custom rooms and
 * those made for a match are described alike.
 */
#include "game/online/lobby/room_options.h"

#include "game/online/pun_player_prop.h"

namespace game {

int MaxPlayers(RoomType roomType) {
    return roomType == RoomType::DEFAULT ? 5 : 2;
}

services::RoomOptions RaceRoomOptions(RoomType roomType, int sceneID, NetworkMode networkMode, bool isNixing) {
    using Key = PunPlayerProp;
    const int mode = static_cast<int>(networkMode);
    services::RoomOptions options{.maxPlayers = MaxPlayers(roomType),
                                  .properties = {{Key::SceneID, sceneID},
                                                 {Key::NetworkMode, mode},
                                                 {Key::IsNixing, isNixing},
                                                 {Key::kModeColumn, mode},
                                                 {Key::kRankedColumn, roomType == RoomType::RANKING ? 1 : 0}}};
    // Every property set above is listed too. FindRoom reads the scene, the match type and
    // IsNixing from a listed room to draw its row.
    for (const auto key : {Key::kModeColumn, Key::kRankedColumn, Key::SceneID, Key::NetworkMode, Key::IsNixing}) {
        options.listedProperties.emplace_back(key);
    }
    return options;
}

}  // namespace game
