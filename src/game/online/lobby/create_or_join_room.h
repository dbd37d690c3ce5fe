#pragma once

#include "game/online/network_callbacks.h"

namespace game {

/// On the lobby menu: gives the local player its name and car before any room is entered, and takes the player back to
/// the choice of modes when the connection is lost on the way into a room.
class CreateOrJoinRoom : public NetworkCallbacks {
public:
    /// Slides out the window that it is on, which must carry a UIAniTween.
    void ClickBack();

private:
    void OnStart() override;
    void OnJoinRoomFailed(services::Refusal code, std::string_view message) override;
    void OnDisconnected() override;
};

}  // namespace game
