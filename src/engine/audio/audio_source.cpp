/*
 * Turns a component's fields into voice settings and hands them to the voices once a frame.
 * OnLateFrame first updates the place and Doppler pitch as heard from the camera, then passes them
 * on, so the voices get this frame's values. The clip has one voice at most, and each one-shot has
 * its own until it finishes.
 */
#include "engine/audio/audio_source.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/core/local.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float kSoundUnitsPerSecond = 343;
constexpr float kHighestPitch = 4;

AudioDevice& device() {
    AudioDevice* real = host().audioDevice();
    return real ? *real : Local<SilentDevice>();
}

/// Holds the value to 0..highest; one that is not a number becomes 0.
float Limited(float value, float highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

}  // namespace

void AudioSource::setClip(ClipRef clip) {
    clip_ = std::move(clip);
    voice_.reset();
}

void AudioSource::Play() {
    paused_ = false;
    // While the source is hidden or disabled this leaves no voice, and showing it later does not
    // start the clip.
    voice_ = clip_ && audible() ? device().Start(clip_, ClipSettings()) : nullptr;
}

void AudioSource::Stop() {
    voice_.reset();
    oneShots_.clear();
}

void AudioSource::Pause() {
    paused_ = true;
}

void AudioSource::Resume() {
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return voice_ && !paused_;
}

void AudioSource::PlayOneShot(ClipRef clip, float volumeScale) {
    // Uses Settings rather than ClipSettings, so neither `loop` nor Pause reaches a one-shot.
    if (clip && audible()) oneShots_.push_back({device().Start(clip, Settings(volumeScale)), volumeScale});
}

void AudioSource::OnLateFrame() {
    FollowCamera(deltaTime());
    UpdateVoices(deltaTime());
}

void AudioSource::OnApplicationPause(bool paused) {
    applicationPaused_ = paused;
    // Passes the new state on at once, with no time gone by.
    UpdateVoices(0);
}

bool AudioSource::audible() const {
    return enabled() && object().visible();
}

void AudioSource::FollowCamera(float seconds) {
    // Without an earlier position, as in the first frame with a camera, there is no speed to
    // measure and the pitch factor stays 1.
    const std::optional<vec3> before = fromCamera_;
    fromCamera_.reset();
    dopplerPitch_ = 1;
    const Handle<Camera> camera = positional ? Camera::Main() : nullptr;
    if (!camera) return;

    const Object& ears = camera->object();
    fromCamera_ = glm::conjugate(ears.rotation()) * (object().position() - ears.position());
    if (!before || seconds <= 0) return;
    // Coming from 100 units to 99 in 0.02 s is an approach of 50, which at level 1 gives a pitch
    // of 1 + 50 / 343, about 1.15.
    const float approach = (glm::length(*before) - glm::length(*fromCamera_)) / seconds;
    dopplerPitch_ = 1 + dopplerLevel * approach / kSoundUnitsPerSecond;
}

VoiceSettings AudioSource::Settings(float volumeScale) const {
    const bool surrounds = !fromCamera_ || glm::length(*fromCamera_) <= minDistance;
    return {
        .gain = Limited(volume * volumeScale, 1),
        .pitch = Limited(pitch * dopplerPitch_, kHighestPitch),
        .paused = applicationPaused_,
        .position = surrounds ? vec3(0) : *fromCamera_,
        .minDistance = minDistance,
        .maxDistance = maxDistance,
    };
}

VoiceSettings AudioSource::ClipSettings() const {
    VoiceSettings settings = Settings(1);
    settings.loop = loop;
    settings.paused |= paused_;
    return settings;
}

void AudioSource::UpdateVoices(float seconds) {
    if (voice_) {
        voice_->Update(ClipSettings(), seconds);
        if (voice_->finished()) voice_.reset();
    }
    for (const OneShot& shot : oneShots_) shot.voice->Update(Settings(shot.volumeScale), seconds);
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.voice->finished(); });
}

}  // namespace engine
