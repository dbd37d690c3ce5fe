/*
 * Drives online games through their text commands, turning single tries into waits. A Racer
 * creates its backend row, starts a game that owns the row and walks it to the lobby. Its other
 * steps rest on Await, which polls the game until a condition holds or the patience runs out.
 * OnlineTest combines racers into rooms and races, in which guests act before the host, and can
 * kill the server that they share.
 */
#include "play/online/fixture.h"

#include <chrono>
#include <csignal>

#include <fmt/core.h>

namespace play {
namespace {

/// A whole race under the sanitizers, on a machine that runs other tests too.
constexpr std::chrono::seconds kPatience{240};

// Goes depth first, an object's own text before those of its children, and leaves out empty or
// absent texts.
void CollectTexts(const json& object, std::vector<std::string>& texts) {
    if (!object.value("text", "").empty()) texts.push_back(object["text"]);
    for (const json& child : object.value("children", json::array())) CollectTexts(child, texts);
}

}  // namespace

// The row has to exist before the game starts, because its id and secret go into the store that
// the game is started with. The player's name replaces any playername passed in `row`, so that
// store and row agree.
Racer::Racer(const std::string& serverUrl, std::string playerName, rig::Row row, int pace)
    : name(std::move(playerName)) {
    const std::string secret = services::NewSecret();
    row["playername"] = name;
    rowId = rig::BackendProbe(serverUrl, secret).AddPlayer(std::move(row));
    game_.emplace(support::ReturningPlayer({{"NAME", name}, {"OBJECTID", rowId}, {"ROWSECRET", secret}}),
                  std::vector<std::string>{"--server", serverUrl, "--pace", std::to_string(pace), "--frame-rate", "30"},
                  json{{"adNetwork", "NONE"}});
    OpenLobby();
}

// Tests the condition before the deadline, so it gets at least one chance. The game is left to run
// 0.1 between looks, and the error carries the game's state for the log.
void Racer::Await(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(name + " gave up waiting for " + what + " in " + game_->Try("state"));
        }
        game_->Do("wait 0.1");
    }
}

void Racer::AwaitSight(const std::string& path) {
    Await(path, [&] { return game_->Sees(path); });
}

void Racer::AwaitText(const std::string& path, const std::string& text) {
    // The answer is "ok Ready" for a label that reads Ready, but a bare "ok" for an empty one. A
    // missing label does not pass for an empty one.
    Await(path + " to read " + text,
          [&] { return game_->Try("text " + path) == (text.empty() ? "ok" : "ok " + text); });
}

void Racer::AwaitRaceStart() {
    Await("the race to start", [&] {
        const json race = game_->State()["race"];
        return !race.is_null() && race["isStartGame"] == true;
    });
}

void Racer::Tap(const std::string& path) {
    // The condition is itself the press: it is repeated while the game refuses it and stops with
    // the first "ok", so one tap gets through.
    Await("a chance to tap " + path, [&] { return game_->Try("tap " + path) == "ok"; });
}

void Racer::OpenLobby() {
    // The tab bar takes no taps under the splash, nor while the screen is changing.
    Await("the choice of modes", [&] {
        // Either tap may fail in a given round, and its result is ignored. The round counts once
        // W_GameMode shows up.
        game_->Try("tap W_Start/ScreenImage");
        game_->Try("tap W_DownUI/CareerButton");
        return game_->Try("until W_GameMode 1") == "ok";
    });
    Tap("W_GameMode/NetworkButton");
    AwaitSight("W_CreateOrJoinRoom");
}

void Racer::CreateRoom(const std::vector<std::string>& choices) {
    Tap("W_CreateOrJoinRoom/CreateRoomButton");
    for (const std::string& choice : choices) Tap("W_CreateRoom/" + choice);
    Tap("W_CreateRoom/CreateRoomButton");
    // The room bears the player's name, which is what JoinListed looks for in the list.
    AwaitText("W_Room/roomName", name);
}

void Racer::JoinListed(const std::string& roomName) {
    Tap("W_CreateOrJoinRoom/FindRoomButton");
    Tap("W_FindRoom/roomParent/" + roomName);
    AwaitText("W_Room/roomName", roomName);
}

void Racer::FindMatch(const std::string& way, const std::string& matchType) {
    Tap("W_CreateOrJoinRoom/" + way);
    Tap("W_NetworkMode/" + matchType);
}

std::vector<std::string> Racer::Texts(const std::string& path) {
    std::vector<std::string> texts;
    CollectTexts(json::parse(game_->Do("tree " + path)), texts);
    return texts;
}

bool Racer::IsOpen(const std::string& panel) {
    const json panels = game_->State()["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

Racer& OnlineTest::Arrive(const std::string& name, rig::Row row, int pace) {
    // A deque keeps references to its elements valid when more are added at the end, so tests can
    // hold on to earlier racers. A vector would not.
    return racers.emplace_back(address, name, std::move(row), pace);
}

void OnlineTest::Gather(Racer& host, const std::vector<Racer*>& guests, const std::vector<std::string>& choices) {
    host.CreateRoom(choices);
    for (Racer* guest : guests) guest->JoinListed(host.name);
}

void OnlineTest::StartRace(Racer& host, const std::vector<Racer*>& guests) {
    for (Racer* guest : guests) guest->Tap("W_Room/readyButton");
    // The host counts as the first player, so with two guests this waits for Player3, the last to
    // press. The host starts only when it has seen that.
    host.AwaitText(fmt::format("W_Room/Player{}/Status", guests.size() + 1), "Ready");
    host.Tap("W_Room/readyButton");
    host.AwaitRaceStart();
    for (Racer* guest : guests) guest->AwaitRaceStart();
}

void OnlineTest::KillServer() {
    // SIGKILL leaves the server no time to say goodbye to its games. The wait afterwards lets a
    // test start another server at the same address.
    server.Signal(SIGKILL);
    server.Wait();
}

}  // namespace play
