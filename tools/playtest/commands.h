#pragma once

#include <map>
#include <string>

#include "engine/input/input.h"
#include "playtest/autopilot.h"
#include "playtest/game_run.h"

namespace playtest {

/// Plays a run of the game by text commands, with nothing but a player's fingers and keys.
class Commands {
public:
    /// Puts its autopilot at the wheel of `run`, which must run no frame after this is gone.
    explicit Commands(GameRun& run);

    /// Carries out one command and gives its result, if it has one. Throws, saying why, when it cannot be done.
    std::string Execute(const std::string& line);
    /// The same as one line: "ok [result]" or "error why".
    std::string Answer(const std::string& line);

    /// Every command with what it does, one a line.
    static std::string Help();

private:
    class Arguments;
    struct Command;
    struct Finger {
        int pointer;
        engine::vec2 position;
    };

    static const std::vector<Command>& All();

    void Until(Arguments& arguments);
    Finger Press(const std::string& path);
    void Release(const std::string& path);
    void Drag(Arguments& arguments);
    void Type(const std::string& text);
    void UseKey(Arguments& arguments);
    void Shoot(const std::string& file);
    void Send(engine::InputEvent event);

    GameRun& run_;
    Autopilot autopilot_;
    std::map<std::string, Finger> fingers_;  // By the path that each presses.
    int lastPointer_ = 0;
};

}  // namespace playtest
