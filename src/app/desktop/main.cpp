/*
 * Runs the game in a desktop window. The command line is parsed into the options, from which a
 * WindowedHost is made, and its Run owns the engine until the window is closed or the game asks to
 * quit. One turn of the loop delivers events, steps the engine, draws unless paused, and waits. An
 * exception that reaches main is printed as one line and gives exit code 1.
 */
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/desktop/desktop_host.h"
#include "app/desktop/window.h"
#include "app/native/thread_worker.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "game/core/version.h"

namespace app {
namespace {

constexpr engine::ivec2 kWindowSize{1280, 720};

class WindowedHost final : public DesktopHost {
public:
    using DesktopHost::DesktopHost;

    void Run() {
        engine::Engine engine(*this);
        Launch(EmbeddedServer::kSharedPort);
        for (double lastFrame = realTime(); !quitRequested() && window_.DeliverEvents(engine);) {
            const double now = realTime();
            // The exchange yields the previous start and stores this one: turns that begin at
            // 10.000 s and 10.016 s step the engine by 0.016 s.
            engine.Step(static_cast<float>(now - std::exchange(lastFrame, now)));
            if (!engine.paused()) {
                engine.Draw();
                window_.Present();
            }
            // Also reached while paused, when nothing is presented and the loop would otherwise
            // spin.
            WaitForFrameAfter(now);
        }
        engine.Quit();
    }

    engine::AudioDevice* audioDevice() override { return audio_.get(); }
    engine::Worker* workerThread() override { return &worker_; }
    engine::ivec2 screenSize() const override { return window_.pixelSize(); }
    std::uint64_t randomSeed() const override { return std::random_device()(); }

    void SetTextEntry(const std::optional<engine::TextEntry>& entry) override { window_.SetTextEntry(entry); }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
    void KeepScreenAwake() override { Window::KeepScreenAwake(); }
    void OpenUrl(const std::string& url) override { Window::OpenUrl(url); }

private:
    // Not every driver waits for the display. Where one does, the margin keeps this wait from missing its beat.
    void WaitForFrameAfter(double frameStart) const {
        constexpr double kMarginSeconds = 0.001;
        // At 60 frames a second this is 15.67 ms after the frame began. If the frame took longer,
        // the duration below is negative and the sleep returns at once.
        const double nextFrame = frameStart + 1.0 / frameRate_ - kMarginSeconds;
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - realTime()));
    }

    Window window_{kWindowSize, Window::Kind::OnScreen};
    std::unique_ptr<engine::AudioDevice> audio_ = engine::OpenSystemAudio();
    ThreadWorker worker_;
    // Reads the window's display, so it has to stay declared after window_.
    int frameRate_ = window_.refreshRate();
};

}  // namespace
}  // namespace app

int main(int argc, char** argv) try {
    CLI::App program(
        "Passlane, a traffic-racing game.\n"
        "Keys: Up and Down are the pedals, Left and Right steer, Space fires the nitro, C changes the camera "
        "and Escape pauses.");
    app::GameOptions options{.dataDir = app::UserDataDir()};
    options.AddTo(program, options.dataDir);
    program.set_version_flag("--version", game::ApplicationVersion());
    CLI11_PARSE(program, argc, argv);

    const engine::LogListener console(engine::PrintLogLine);
    app::WindowedHost(options).Run();
} catch (const std::exception& error) {
    fmt::print(stderr, "passlane: {}\n", error.what());
    return 1;
}
