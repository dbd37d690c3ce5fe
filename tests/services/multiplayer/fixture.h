/*
 * Gives tests several multiplayer clients on one in-memory rooms service, all in one thread under
 * a simulated clock. A test asks for clients that are offline, connected or in a room, makes
 * requests on them, runs the clock and compares the phrases that each client recorded from its
 * callbacks. Nothing happens between steps, so results do not depend on the speed of the machine.
 */
#pragma once

#include <deque>
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "rig/memory_rooms.h"
#include "services/multiplayer/multiplayer_client.h"

namespace services {

/// Writes down the callbacks that it gets, one word or phrase for each.
class Recorder : public MultiplayerListener {
public:
    // Runs inside the callback, after the phrase has been stored, so it may make requests on the
    // client.
    std::function<void(const std::string& heard)> react;
    std::vector<RoomInfo> roomList;
    float lagSeconds = -1;

    /// What has been heard since the last call.
    std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

private:
    void OnConnectedToMaster() override { Note("master"); }
    void OnDisconnected() override { Note("disconnected"); }
    void OnJoinedLobby() override { Note("lobby"); }
    void OnCreatedRoom() override { Note("created"); }
    void OnJoinedRoom() override { Note("joined"); }
    void OnLeftRoom() override { Note("left"); }
    void OnCreateRoomFailed(Refusal code, std::string_view) override { Note("create failed {}", int(code)); }
    void OnJoinRoomFailed(Refusal code, std::string_view) override { Note("join failed {}", int(code)); }
    void OnJoinRandomFailed(Refusal code, std::string_view) override { Note("random failed {}", int(code)); }
    void OnPlayerEnteredRoom(const PlayerRef& player) override { Note("{} entered", player->nickName()); }
    void OnPlayerLeftRoom(const PlayerRef& player) override { Note("{} left", player->nickName()); }
    void OnEvent(const RoomEvent& event) override { Note("event {} from {}", event.code, event.sender); }
    void OnObjectCreated(const NetworkObject& object) override { Note("{} created", object.templateName); }
    void OnObjectDestroyed(ObjectId id) override { Note("object of {} destroyed", id.owner); }
    // Leaves no phrase, so a stream of states does not show in Heard(). The lag stays -1 until the
    // first state comes.
    void OnObjectState(ObjectId, const std::vector<PropertyValue>&, float lag) override { lagSeconds = lag; }

    void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override {
        // Stored before the note, so that react already sees the new list.
        roomList = rooms;
        Note("list");
    }

    template <class... Args>
    void Note(fmt::format_string<Args...> pattern, Args&&... args) {
        const std::string line = fmt::format(pattern, std::forward<Args>(args)...);
        heard_.push_back(line);
        if (react) react(line);
    }

    std::vector<std::string> heard_;
};

// A client that listens to itself. It registers its own address, so it must stay where it was
// built.
struct Game final : Recorder, MultiplayerClient {
    Game(engine::Network& network, std::string_view name) : MultiplayerClient(network) {
        AddListener(*this);
        localPlayer().setNickName(name);
    }
};

/// Any number of clients of one rooms service.
class MultiplayerTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    Game& Offline(std::string_view name) { return games.emplace_back(network, name); }

    Game& Connected(std::string_view name) {
        Game& game = Offline(name);
        game.Connect();
        // Clears what all games have heard, not only the new one, so read earlier callbacks before
        // adding a client.
        Settle();
        return game;
    }

    /// A player in the room "r", which the first of them creates.
    Game& Member(std::string_view name) {
        Game& game = Connected(name);
        // Counts offline games too, so the first member has to be the first game of the test, or
        // there is no room to join.
        if (games.size() == 1) {
            game.CreateRoom("r", {.maxPlayers = 5}, "a");
        } else {
            game.JoinRoom("r");
        }
        Settle();
        return game;
    }

    void Step() {
        // The clock moves first, then clients send, then the service works, so an answer is seen
        // in the next step at the earliest.
        network.seconds += kFrame;
        for (Game& game : games) game.Pump(network.seconds);
        network.Serve();
    }

    /// By default long enough for a request, its answer, and a request made in that answer.
    void Run(double seconds = 0) {
        // Four delays cover two round trips; with a delay of 0.1 this gives 0.65 seconds, about 39
        // frames.
        const double end = network.seconds + (seconds > 0 ? seconds : 0.25 + 4 * network.delaySeconds);
        while (network.seconds < end) Step();
    }

    /// Runs, and forgets what was heard.
    void Settle() {
        Run();
        for (Game& game : games) game.Heard();
    }

    rig::MemoryRooms network;
    // A deque keeps references to games valid as more are added at its end. It follows the
    // network, so the games are destroyed first.
    std::deque<Game> games;
};

}  // namespace services
