#pragma once

#include <deque>
#include <string>
#include <vector>

#include "rig/backend_probe.h"
#include "rig/process.h"
#include "support/player.h"

namespace play {

using support::json;

/// A game in a process of its own, whose player has a row in the backend and stands in the lobby menu.
///
/// It runs by the wall clock, also between commands, so waits are bounded in real time and by nothing shorter than a
/// busy machine may need.
class Racer {
public:
    /// `row` is laid over the new row's columns.
    Racer(const std::string& serverUrl, std::string playerName, rig::Row row, int pace);

    const std::string name;
    std::string rowId;

    support::Player* operator->() { return &*game_; }

    /// Throws when the condition does not come to hold.
    void Await(const std::string& what, const std::function<bool()>& condition);
    void AwaitSight(const std::string& path);
    void AwaitText(const std::string& path, const std::string& text);
    void AwaitRaceStart();
    void Tap(const std::string& path);

    void OpenLobby();
    /// Presses these buttons of the room-creation panel before creating a room under the player's name.
    void CreateRoom(const std::vector<std::string>& choices = {});
    void JoinListed(const std::string& roomName);
    /// `way` is a button of the lobby menu, `matchType` one of the panel that it opens.
    void FindMatch(const std::string& way, const std::string& matchType);

    /// Every visible text below the object, in order.
    std::vector<std::string> Texts(const std::string& path);
    bool IsOpen(const std::string& panel);

private:
    std::optional<support::Player> game_;
};

/// A real server, and any number of games that use it.
class OnlineTest : public testing::Test {
protected:
    /// Fast enough to drive a whole race in seconds.
    static constexpr int kPace = 15;

    Racer& Arrive(const std::string& name, rig::Row row = {}, int pace = kPace);

    /// Gathers the others in a room of the host's with those choices.
    void Gather(Racer& host, const std::vector<Racer*>& guests, const std::vector<std::string>& choices = {});
    void StartRace(Racer& host, const std::vector<Racer*>& guests);
    void KillServer();

    rig::ServerProcess server{":memory:"};
    std::string address = server.url();  ///< The one that games are given.
    std::deque<Racer> racers;
};

}  // namespace play
