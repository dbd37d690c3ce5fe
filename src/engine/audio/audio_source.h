#pragma once

#include "engine/audio/clip.h"
#include "engine/core/component.h"

namespace engine {

/// Plays one clip of its own and any number of one-shots. It keeps time and state also without a sound device.
class AudioSource : public Component {
public:
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    /// A positional source is heard from the main camera, fading between the two distances.
    bool positional = false;
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;

    const ClipRef& clip() const;
    /// Stops the clip that was playing.
    void setClip(ClipRef clip);

    void Play();
    /// Stops the clip and the one-shots.
    void Stop();
    void Pause();
    void Resume();
    bool isPlaying() const;

    /// Plays `clip` once at `volumeScale` times this source's volume. None plays nothing.
    void PlayOneShot(ClipRef clip, float volumeScale = 1);
};

}  // namespace engine
