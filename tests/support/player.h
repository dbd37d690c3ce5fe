#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/native/temp_dir.h"
#include "rig/process.h"

namespace support {

using nlohmann::json;

/// The store of a player who has chosen English and a name and has done nothing else, with `changes` laid over it.
json ReturningPlayer(const json& changes = json::object());

/// Plays a game by the commands of `playtest`, wherever that game runs.
class Hands {
public:
    /// The whole answer, "ok ..." or "error ...".
    virtual std::string Try(const std::string& command) = 0;

    /// The command's result. An error throws, which ends the test.
    std::string Do(const std::string& command);
    /// Waits until the widget can be tapped, and taps it.
    void Tap(const std::string& path, double patienceSeconds = 10);
    /// Runs the game until the condition holds. Throws, saying `what` was awaited, if it takes longer than that.
    void Await(const std::string& what, const std::function<bool()>& condition, double patienceSeconds = 10);

    bool Sees(const std::string& path) { return Try("until " + path + " 0") == "ok"; }
    std::string TextAt(const std::string& path) { return Do("text " + path); }
    json Stored(const std::string& key) { return json::parse(Do("store " + key)); }
    json State() { return json::parse(Do("state")); }

protected:
    ~Hands() = default;
};

/// The game in a `playtest` process of its own. The test fails if one of the game's callbacks threw.
class Player final : public Hands {
public:
    /// With no `store` the game starts for the first time. `settings` override those of the build.
    explicit Player(const json& store = nullptr, std::vector<std::string> options = {}, const json& settings = nullptr);
    ~Player();

    std::string Try(const std::string& command) override;

    void Quit();
    void Kill();
    /// Starts the game again on the same data folder, after quitting it if it still runs.
    void Restart();

    const app::TempDir& dataDir() const { return dataDir_; }

private:
    app::TempDir dataDir_;
    std::vector<std::string> options_;
    std::optional<rig::Process> process_;
};

}  // namespace support
