#pragma once

#include "app/web/browser_folder.h"
#include "app/web/browser_network.h"
#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/host/disk_folder.h"

namespace app {

/// The game in a browser's tab. The page says when frames are due and what the player does.
class WebHost final : public engine::Host {
public:
    /// Throws when the canvas has no WebGL 2, or the game's resources cannot be used.
    WebHost();

    void Step();
    /// Runs and draws a frame, unless that would exceed the target frame rate.
    void Frame();
    void setPaused(bool paused);
    void setScreen(engine::ivec2 size, engine::Rect safeArea);

    engine::Folder& resources() override { return resources_; }
    engine::Folder& data() override { return data_; }
    engine::Network& network() override { return network_; }
    engine::AudioDevice* audioDevice() override { return audio_.get(); }

    engine::Platform platform() const override;
    engine::ivec2 screenSize() const override { return screenSize_; }
    engine::Rect safeArea() const override { return safeArea_; }
    double realTime() const override;
    std::int64_t calendarTime() const override;
    std::uint64_t randomSeed() const override;

    void SetTextEntry(const std::optional<engine::TextEntry>& entry) override;
    void SetTargetFrameRate(int framesPerSecond) override { shortestFrame_ = 1.0 / framesPerSecond; }
    void KeepScreenAwake() override;
    void OpenUrl(const std::string& url) override;

private:
    engine::DiskFolder resources_{"/resources"};
    BrowserFolder data_;
    BrowserNetwork network_;
    std::unique_ptr<engine::AudioDevice> audio_ = engine::OpenSystemAudio();
    engine::ivec2 screenSize_{1};
    engine::Rect safeArea_;
    double lastFrame_ = 0;
    double shortestFrame_ = 0;
    std::optional<engine::Engine> engine_;
};

}  // namespace app
