#pragma once

#include <memory>

#include "engine/audio/clip.h"
#include "engine/core/math.h"

namespace engine {

struct VoiceSettings {
    float gain = 1;   ///< 0 to 1.
    float pitch = 1;  ///< Also the speed: at 0 the clip stands still.
    bool loop = false;
    bool paused = false;

    /// As seen from the listener, who looks along +z. The gain halves at twice `minDistance` and falls no further
    /// beyond `maxDistance`.
    vec3 position;
    float minDistance = 1;
    float maxDistance = 1;
};

/// One clip being played. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    /// `seconds` of game time have passed since the last call.
    virtual void Update(const VoiceSettings& settings, float seconds) = 0;
    virtual bool finished() const = 0;
};

/// Where sound goes. It outlives its voices.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Never none: a clip that cannot be heard still takes its time.
    virtual std::unique_ptr<Voice> Start(const ClipRef& clip, const VoiceSettings& settings) = 0;
};

/// Makes no sound, but its voices last as long in game time as real ones do.
class SilentDevice final : public AudioDevice {
public:
    std::unique_ptr<Voice> Start(const ClipRef& clip, const VoiceSettings& settings) override;
};

/// The system's default output through OpenAL, or none, with a warning in the log, when there is no such thing.
std::unique_ptr<AudioDevice> OpenSystemAudio();

}  // namespace engine
