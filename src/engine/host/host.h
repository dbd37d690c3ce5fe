#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/host/folder.h"
#include "engine/host/network.h"

namespace engine {

class AudioDevice;
class Worker;

enum class Platform { Desktop, Android, Ios };

/// What a host needs to know to offer a keyboard or an input method for the focused field.
struct TextEntry {
    Rect screenArea;
    std::string text;
    bool secret = false;
};

/// Everything that the engine needs of the machine it runs on. Screen positions are pixels from the bottom left.
class Host {
public:
    virtual ~Host() = default;

    /// The game's own files, to be read only.
    virtual Folder& resources() = 0;
    /// The player's files.
    virtual Folder& data() = 0;
    virtual Network& network() = 0;
    /// None where there is nothing to play sound on.
    virtual AudioDevice* audioDevice() { return nullptr; }
    /// None where there are no threads, or where every run must be the same.
    virtual Worker* workerThread() { return nullptr; }

    virtual Platform platform() const { return Platform::Desktop; }
    virtual ivec2 screenSize() const = 0;
    /// The part of the screen that no notch or rounded corner covers.
    virtual Rect safeArea() const { return {{0, 0}, screenSize()}; }

    /// Seconds since launch. Unlike game time it runs on through slow frames and pauses.
    virtual double realTime() const = 0;
    /// Seconds since 1970 by the device's clock, which the player may set.
    virtual std::int64_t calendarTime() const = 0;
    virtual std::uint64_t randomSeed() const = 0;

    /// Begins text entry, or with none ends it.
    virtual void SetTextEntry(const std::optional<TextEntry>& /*entry*/) {}
    virtual void SetTargetFrameRate(int /*framesPerSecond*/) {}
    virtual void KeepScreenAwake() {}
    virtual void OpenUrl(const std::string& /*url*/) {}
    /// Asks the host to end the application after this frame.
    virtual void Quit() {}
};

/// The host of the running engine.
Host& host();

/// For work that must not hold up a frame: the host's thread, or else a queue that runs as the next frame starts.
Worker& worker();

/// Runs the task on the main thread at the start of the next frame. Any thread may call it.
void PostToMainThread(std::function<void()> task);

/// Calls `pump` at the start of every frame, before any component: the place where services deliver callbacks.
void AddServicePump(std::function<void()> pump);

}  // namespace engine
