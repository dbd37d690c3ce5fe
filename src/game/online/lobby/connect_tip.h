#pragma once

#include <string>

#include "game/core/game_inst.h"
#include "game/core/modes.h"
#include "game/core/panels/ui_level.h"
#include "game/online/network_callbacks.h"

namespace game {

/// The connecting spinner. It takes the answer to whatever the menu last asked of the server, opens what follows from
/// it, and closes. A join that is still under way when it closes is given up, since nothing would show that room.
class ConnectTip : public NetworkCallbacks {
public:
    /// Seconds until the cancel button shows.
    static constexpr float cancelTime = 5;

    static inline Handle<ConnectTip> inst;
    static Handle<ConnectTip> GetInst() { return inst; }

    /// Opens the spinner's panel, or shows it again, for an operation of that kind.
    static ConnectTip& Open(RoomType roomType, UILevel level = UILevel::AlwayTop);

    /// The ring and the cancel button, set by the template.
    Handle<Object> quan, cancelButton;

    RoomType roomType = RoomType::DEFAULT;

    void ClickCancel();

    /// Joins the room of that name.
    void ConnectCreateRoom(const std::string& roomName);

    /// Creates a room for the quick or ranked match that found none.
    void RandomCreateRoom();

    /// The pause for which a failure used to be shown. Nothing starts it.
    Routine ConnetFaildTip();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void OnConnectedToMaster() override;
    void OnJoinedRoom() override;
    void OnCreatedRoom() override;
    void OnJoinedLobby() override;
    void OnDisconnected() override;
    void OnCustomAuthenticationFailed() override { Close(); }
    void OnCreateRoomFailed(services::Refusal code, std::string_view message) override;
    void OnJoinRoomFailed(services::Refusal, std::string_view) override { Close(); }
    void OnJoinRandomFailed(services::Refusal code, std::string_view message) override;
    void OnLeftRoom() override { Close(); }

    void ShowRoom();
    static void Close();

    float times = 0;
    bool isCancel = false;
};

}  // namespace game
