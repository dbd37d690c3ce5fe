#pragma once

#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace engine {

/// Plays one clip of its own and any number of one-shots. It keeps time and state also without a sound device.
/// Changes to its fields are heard from the end of the frame. Hiding or disabling it stops everything, and while the
/// application is paused everything waits.
class AudioSource : public Component {
public:
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    /// A positional source is heard from the main camera, fading between the two distances. Any closer, it is all
    /// around: an engine does not come from one side for the driver.
    bool positional = false;
    float minDistance = 1;
    float maxDistance = 500;
    /// How much its pitch follows its speed toward the camera: 1 is as in nature.
    float dopplerLevel = 1;

    const ClipRef& clip() const { return clip_; }
    /// Stops the clip that was playing.
    void setClip(ClipRef clip);

    /// Plays the clip from its start.
    void Play();
    /// Stops the clip and the one-shots.
    void Stop();
    /// These concern the clip alone. Resume does not start a clip that is stopped.
    void Pause();
    void Resume();
    bool isPlaying() const;

    /// Plays `clip` once at `volumeScale` times this source's volume. None plays nothing.
    void PlayOneShot(ClipRef clip, float volumeScale = 1);

private:
    struct OneShot {
        std::unique_ptr<Voice> voice;
        float volumeScale;
    };

    void OnLateFrame() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;

    bool audible() const;
    void FollowCamera(float seconds);
    VoiceSettings Settings(float volumeScale) const;
    VoiceSettings ClipSettings() const;
    void UpdateVoices(float seconds);

    ClipRef clip_;
    std::unique_ptr<Voice> voice_;
    std::vector<OneShot> oneShots_;
    bool paused_ = false;
    bool applicationPaused_ = false;
    std::optional<vec3> fromCamera_;
    float dopplerPitch_ = 1;
};

}  // namespace engine
