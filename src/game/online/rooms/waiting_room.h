#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/core/game_inst.h"
#include "game/core/modes.h"
#include "game/online/network_callbacks.h"
#include "game/online/presentation.h"

namespace game {

/// What the custom and the ranked waiting room share: the room's description, the rows of players, the start of the
/// race and the way back to the lobby menu.
class WaitingRoom : public NetworkCallbacks, public RoomPictures {
public:
    /// The children of each row under `players`. Only a custom room's rows have a kick button.
    enum Column { kName, kCar, kStatus, kKick };

    // Set by the template.
    Handle<Object> players;
    Handle<Text> roomName;
    Handle<Text> test;  ///< Diagnostic: the two columns of the room's filter.

    int ScnenID = 1;

    /// Redraws the rows and decides what follows from who is there.
    virtual void SetPlayers() = 0;

    static int GetScenID();

    // A turn-based room's news, which the event hub does not send.
    void OnPlayerMove(services::Player& player, int turn, const std::string& move);
    void OnPlayerFinished(services::Player& player, int turn, const std::string& move);

protected:
    /// Shows the room, and copies its match type and road into the play context.
    void TakeRoom();

    /// Fills the name and the car of a row, or empties it. Returns its player, if it has one.
    services::PlayerRef FillRow(int index) const;

    static bool EveryoneIsReady();
    void StartRace();

    /// Once the room is left. The spinner finds the lobby menu again when the client is back on the server.
    static void ReturnToLobby(RoomType roomType);

    void OnPlayerEnteredRoom(const services::PlayerRef&) override { SetPlayers(); }
    void OnPlayerLeftRoom(const services::PlayerRef&) override { SetPlayers(); }
};

}  // namespace game
