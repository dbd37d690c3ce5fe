#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace game {

class CarManager;

/// The player's engine: up to seven loops, mixed every frame from the car's speed and what the driver is doing.
class CarEngineSound : public engine::Component {
public:
    /// Accelerating, changing gear, slowing, drifting, grinding, coasting.
    enum class EngineState { jiasu, huandang, jiansu, piaoyi, grind, None };
    /// The main loop alone, or all of them.
    enum class EngineAudioOptions { Simple, FourChannel };

    static inline engine::Handle<CarEngineSound> inst;
    static engine::Handle<CarEngineSound> GetInst() { return inst; }

    // Set by the scene. The two loops that give an engine its voice come from the car's own set.
    engine::ClipRef lowAccelClip, lowDecelClip, highDecelClip, paioyiClip, grindClip;
    EngineAudioOptions engineSoundStyle = EngineAudioOptions::FourChannel;
    float maxRolloffDistance = 500;

    EngineState curEngineState = EngineState::jiasu;

    /// Enters the state, unless it is in it.
    void SetEngine(EngineState state);
    /// Reads the stored effects volume again.
    void SetVolum();
    void setMatchPauseVolume(bool isPause);

    void StartSound();
    void StopSound();
    void pauseMatchAudio(bool isPause) { setMatchPauseVolume(isPause); }
    /// Stops every loop but the extra accelerating one.
    void stopMatchAudio();
    /// Halves the volume, or restores it.
    void pvpMatchVolumeChange(bool lowered) { volum = lowered ? oldPauseCarVolum / 2 : oldPauseCarVolum; }
    static float ULerp(float from, float to, float value) { return (1 - value) * from + value * to; }

private:
    using Source = engine::Handle<engine::AudioSource>;

    void OnCreate() override { inst = this; }
    void OnStart() override;
    void OnFrame() override;

    Source SetUpEngineAudioSource(engine::ClipRef clip);
    /// The loops that exist.
    std::vector<Source> sources() const;
    /// The speed as a share of the top speed.
    float revs() const { return engineSpeed / maxSpeed; }
    void FollowSpeed();
    void Jiasu();
    void Huandang();
    void Jiansu();

    engine::Handle<CarManager> carManager;
    Source m_HighAccel;  ///< The main loop, the only one that always exists.
    Source m_LowAccel, m_LowDecel, m_HighDecel, m_Accel, m_piaoyi, m_grind;
    bool m_StartedSound = false;

    float volum = 1;
    float oldPauseCarVolum = 1;
    /// In km/h: the car's speed, the speed at which the main loop is full, and the end of the second gear.
    float engineSpeed = 0;
    int maxSpeed = 1, secondSpeed = 0;
    /// Seconds in the present state.
    float times = 0;
    /// The phase of the wavering in top gear.
    float sin = 0;
};

}  // namespace game
