#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "services/multiplayer/room.h"

namespace engine {
class Image;
}

// What several of online play's screens show in the same way.
namespace game {

/// The colour of a player's row in any list: the local player's stands out.
inline engine::Color RowColor(const services::Player& player) {
    return player.isLocal() ? engine::kYellow : engine::kWhite;
}

/// The pictures of a room's scene, match type and road, set by the template.
struct RoomPictures {
    engine::Handle<engine::Image> sceneImage, modeImage, directImage;

    /// A picture whose value is not given stays as it is.
    void ShowPictures(std::optional<int> sceneID, std::optional<int> networkMode, std::optional<bool> isNixing) const;
};

/// Tells the player that the connection is lost. The tip outlives a scene change and closes on a tap.
void ShowDisconnectedTip();

}  // namespace game
