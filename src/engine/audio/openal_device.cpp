/*
 * Plays clips through OpenAL, with one source per voice and one buffer per clip, shared by all
 * voices of that clip. The device owns the context and the buffers, a voice only its source.
 * Voices make OpenAL calls even when destroyed, so they have to go before the device does.
 */
#include <map>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// Leaves room for an effect on top of the engine and the music; not every OpenAL has a limiter.
constexpr float kMasterGain = 0.7f;

/// Some implementations refuse a pitch of 0, so anything slower than this is played at it, muted.
constexpr float kLowestPitch = 0.02f;

// Reading the error also clears it, so a second call tells only of what happened in between.
bool Succeeded() {
    return alGetError() == AL_NO_ERROR;
}

class OpenAlVoice final : public Voice {
public:
    OpenAlVoice(ALuint source, ALuint buffer, const VoiceSettings& settings) : source_(source) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        // Positions are given as seen from the listener, so the source must not be placed in world
        // space.
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        // A new source is in the initial state, so this also starts it, unless the settings say
        // paused; then the first Update without a pause does.
        Update(settings, 0);
    }

    ~OpenAlVoice() override {
        alSourceStop(source_);
        alDeleteSources(1, &source_);
    }

    void Update(const VoiceSettings& settings, float) override {
        alSourcef(source_, AL_GAIN, settings.pitch < kLowestPitch ? 0 : settings.gain);
        alSourcef(source_, AL_PITCH, std::max(settings.pitch, kLowestPitch));
        alSourcei(source_, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
        // OpenAL's listener looks along -z.
        alSource3f(source_, AL_POSITION, settings.position.x, settings.position.y, -settings.position.z);
        alSourcef(source_, AL_REFERENCE_DISTANCE, settings.minDistance);
        alSourcef(source_, AL_MAX_DISTANCE, settings.maxDistance);

        // Playing a source that already plays would start it over, so only paused and new ones are
        // played. A stopped one is left alone, or a finished clip would begin again.
        const ALint now = state();
        if (settings.paused && now == AL_PLAYING) alSourcePause(source_);
        if (!settings.paused && (now == AL_PAUSED || now == AL_INITIAL)) alSourcePlay(source_);
    }

    bool finished() const override { return state() == AL_STOPPED; }

private:
    ALint state() const {
        // Stays as it is if the query fails, so the voice then counts as finished and its owner
        // can drop it.
        ALint value = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &value);
        return value;
    }

    ALuint source_;
};

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        // The calls below act on the current context, so this comes first.
        alcMakeContextCurrent(context_);
        // Beyond minDistance the gain is minDistance / distance: 5 / 20, a quarter, for a minimum
        // of 5 heard from 20 away.
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        alListenerf(AL_GAIN, kMasterGain);
    }

    ~OpenAlDevice() override {
        // Needs the context to be current still; the context in turn goes before its device.
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::unique_ptr<Voice> Start(const ClipRef& clip, const VoiceSettings& settings) override {
        alGetError();  // Forgets any earlier error.
        const ALuint buffer = BufferOf(clip);
        ALuint source = 0;
        if (Succeeded()) alGenSources(1, &source);
        // Reached when either the buffer or the source could not be had.
        if (source == 0) return SilentDevice().Start(clip, settings);
        return std::make_unique<OpenAlVoice>(source, buffer, settings);
    }

private:
    ALuint BufferOf(const ClipRef& clip) {
        // A new entry starts at 0, which is never the name of a generated buffer and so means not
        // yet uploaded.
        ALuint& buffer = buffers_[clip];
        if (buffer != 0) return buffer;

        std::vector<std::int16_t> pcm(clip->samples.size());
        std::transform(clip->samples.begin(), clip->samples.end(), pcm.begin(), [](float sample) {
            // Clamped first, because a sample beyond 1 would not fit 16 bits; 0.5 becomes 16383.
            return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
        });
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof pcm[0]), clip->sampleRate);
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<ClipRef, ALuint> buffers_;  // Clips are assets that last for the run, so none is ever dropped.
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSystemAudio() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        if (ALCcontext* context = alcCreateContext(device, nullptr))
            return std::make_unique<OpenAlDevice>(device, context);
        alcCloseDevice(device);
    }
    LogWarning("there is no sound device, so the game is silent");
    return nullptr;
}

}  // namespace engine
