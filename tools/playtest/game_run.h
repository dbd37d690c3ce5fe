#pragma once

#include <functional>

#include "app/desktop/desktop_host.h"
#include "app/desktop/window.h"
#include "engine/core/log.h"
#include "playtest/switched_folder.h"
#include "playtest/switched_network.h"

namespace playtest {

struct RunOptions {
    app::GameOptions game;
    std::uint64_t seed = 1;
    engine::ivec2 size{1280, 720};
    int frameRate = 60;
    /// Seconds of game time to each real second. At 0, frames run as fast as they can.
    double pace = 0;
    /// Draws every frame, in a window on the screen.
    bool window = false;
};

/// One run of the real game, from launch to quit, whose frames run only when asked for. It needs neither a display nor
/// a sound device, and no graphics context until something is drawn.
class GameRun final : public app::DesktopHost {
public:
    /// Launches the game and runs its first frame.
    explicit GameRun(const RunOptions& options);
    /// Quits the game.
    ~GameRun() override;

    engine::Engine& engine() { return *engine_; }
    const RunOptions& options() const { return options_; }

    /// Runs one frame; with a pace, not before it is due.
    void Step();
    void RunFor(double seconds);
    /// Runs until the condition holds. False if it has not within that much game time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    /// With a pace, the real seconds until the next frame is due.
    double secondsToNextFrame() const { return nextFrameDue_ - realTime(); }

    /// Draws the current frame into the run's own window or off-screen picture.
    void Draw();

    /// Called before every frame that runs: the place for a driver's hands.
    std::function<void()> beforeFrame;

    SwitchedNetwork& network() override { return network_; }
    SwitchedFolder& data() override { return disk_; }
    engine::ivec2 screenSize() const override;
    std::int64_t calendarTime() const override;
    std::uint64_t randomSeed() const override { return options_.seed; }
    void SetTextEntry(const std::optional<engine::TextEntry>& entry) override;
    void OpenUrl(const std::string& url) override;

    bool isTakingText() const { return takingText_; }

private:
    void KeepPace();

    const RunOptions options_;
    SwitchedNetwork network_{DesktopHost::network()};
    SwitchedFolder disk_{DesktopHost::data()};
    std::optional<app::Window> window_;
    std::optional<engine::Engine> engine_;

    const std::int64_t launchDate_ = DesktopHost::calendarTime();
    std::int64_t frames_ = 0;
    double nextFrameDue_ = 0;
    bool takingText_ = false;
};

}  // namespace playtest
