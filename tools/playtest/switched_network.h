#pragma once

#include <vector>

#include "engine/host/network.h"

namespace playtest {

/// The real network behind a switch. It also knows when the game is waiting for an answer.
class SwitchedNetwork final : public engine::Network {
public:
    explicit SwitchedNetwork(engine::Network& real) : real_(real) {}

    std::unique_ptr<engine::Socket> Connect(const std::string& url) override;
    bool reachable() const override { return reachable_; }
    /// Switching off also breaks the open connections.
    void setReachable(bool reachable);

    /// Gives the server real time to answer. Frames that run as fast as they can would otherwise leave it behind, by a
    /// different number of frames on every run.
    void AwaitAnswers();

private:
    class Line;

    engine::Network& real_;
    std::vector<Line*> lines_;  // Each removes itself.
    bool reachable_ = true;
};

}  // namespace playtest
