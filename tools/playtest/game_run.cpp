/*
 * Hosts the engine and moves it one frame at a time, so that game time advances by frames and not
 * by the clock. Step() is the one place where frames run: it waits, delivers window events, calls
 * beforeFrame, steps the engine and draws if there is a window. RunFor() and RunUntil() merely
 * count such steps.
 */
#include "playtest/game_run.h"

#include <thread>

namespace playtest {

GameRun::GameRun(const RunOptions& options) : DesktopHost(options.game), options_(options) {
    // Must precede whatever asks for screenSize(), which dereferences window_ when options_.window
    // is set.
    if (options_.window) window_.emplace(options_.size, app::Window::Kind::OnScreen);
    engine_.emplace(*this);
    Launch(app::EmbeddedServer::kAnyFreePort);
    Step();
}

GameRun::~GameRun() {
    engine_->Quit();
}

void GameRun::Step() {
    if (options_.pace > 0) {
        KeepPace();
    } else {
        network_.AwaitAnswers();
    }
    if (options_.window && !window_->DeliverEvents(*engine_)) Quit();
    if (beforeFrame && !engine_->paused()) engine::Guarded(beforeFrame);
    engine_->Step(1.0f / options_.frameRate);
    ++frames_;
    if (options_.window) {
        Draw();
        window_->Present();
    }
}

void GameRun::KeepPace() {
    constexpr double kLongestCatchUpSeconds = 0.25;
    std::this_thread::sleep_for(std::chrono::duration<double>(secondsToNextFrame()));
    // At 60 frames a second and pace 2, frames are due 1/120 s apart. After a stall of 2 s only
    // the last 0.25 s is caught up, about 30 frames rather than 240.
    nextFrameDue_ =
        std::max(nextFrameDue_, realTime() - kLongestCatchUpSeconds) + 1 / (options_.frameRate * options_.pace);
}

void GameRun::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool GameRun::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last: 0.5 s at 60 frames
    // a second allows 30 frames and 31 tests.
    for (auto frames = std::llround(seconds * options_.frameRate); !condition(); --frames) {
        if (frames <= 0 || quitRequested()) return false;
        Step();
    }
    return true;
}

void GameRun::Draw() {
    if (!window_) window_.emplace(options_.size, app::Window::Kind::OffScreen);
    engine_->Draw();
}

engine::ivec2 GameRun::screenSize() const {
    return options_.window ? window_->pixelSize() : options_.size;
}

// Waiting while the application is paused passes for time away.
std::int64_t GameRun::calendarTime() const {
    // Whole seconds by integer division: 90 frames at 60 a second add 1.
    return launchDate_ + frames_ / options_.frameRate;
}

void GameRun::SetTextEntry(const std::optional<engine::TextEntry>& entry) {
    takingText_ = entry.has_value();
    if (options_.window) window_->SetTextEntry(entry);
}

void GameRun::OpenUrl(const std::string& url) {
    engine::Log("would open {}", url);
}

}  // namespace playtest
