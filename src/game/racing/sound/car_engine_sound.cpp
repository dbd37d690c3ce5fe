/*
 * Mixes engine loops that play all the time, by changing only their volume and pitch. StartSound
 * creates them and SetVolum gives them their first levels; after that OnFrame reads the car's
 * speed and runs the mix for the current state. SetEngine changes the state, and a gear change
 * returns to None by itself. The stored effects volume scales the main loop, and the mixing rests
 * while it is 0.
 */
#include "game/racing/sound/car_engine_sound.h"

#include "engine/core/assets.h"
#include "engine/core/time.h"
#include "engine/storage/store.h"
#include "game/core/config/get_config.h"
#include "game/core/user_info.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/race_mode.h"

namespace game {

namespace {

/// The main loop's pitch at the car's top speed.
constexpr float kTopPitch = 0.7f;
constexpr float kWaverKmh = 5;
constexpr float kGearChangeSeconds = 1;

// Rates are per second. The simple style lacks most loops.
void Fade(const Handle<AudioSource>& loop, float volume, float rate) {
    if (loop) Ease(loop->volume, volume, rate * deltaTime());
}

void Bend(const Handle<AudioSource>& loop, float pitch, float rate) {
    if (loop) Ease(loop->pitch, pitch, rate * deltaTime());
}

void SetVolume(const Handle<AudioSource>& loop, float volume) {
    if (loop) loop->volume = Clamp01(volume);
}

ClipRef CarClip(const char* name) {
    return Load<Clip>("Sound/CarEngine/" + RaceCar().engineSound + "/2/" + name);
}

}  // namespace

void CarEngineSound::OnStart() {
    carManager = CarManager::Inst();
    maxSpeed = RaceCar().thdDang;
    secondSpeed = RaceCar().secDang;
    StartSound();
}

void CarEngineSound::StartSound() {
    // Created in both styles, which is why the mixing methods use it without a null check.
    m_HighAccel = SetUpEngineAudioSource(CarClip("sound_002"));
    if (engineSoundStyle == EngineAudioOptions::FourChannel) {
        m_LowAccel = SetUpEngineAudioSource(lowAccelClip);
        m_LowDecel = SetUpEngineAudioSource(lowDecelClip);
        m_HighDecel = SetUpEngineAudioSource(highDecelClip);
        m_piaoyi = SetUpEngineAudioSource(paioyiClip);
        m_grind = SetUpEngineAudioSource(grindClip);
        m_Accel = SetUpEngineAudioSource(CarClip("sound_001"));
    }
    // Has to follow the creation of the loops, because it sets volumes and a pitch on them.
    SetVolum();
    m_StartedSound = true;
}

CarEngineSound::Source CarEngineSound::SetUpEngineAudioSource(ClipRef clip) {
    AudioSource& source = object().Add<AudioSource>();
    source.setClip(std::move(clip));
    // Loops start silent and keep running, so the mix can bring one in without starting its clip.
    source.volume = 0;
    source.loop = true;
    source.positional = true;
    source.minDistance = 5;
    source.maxDistance = maxRolloffDistance;
    source.dopplerLevel = 0;
    source.Play();
    return source;
}

std::vector<CarEngineSound::Source> CarEngineSound::sources() const {
    // In the simple style six of these are null and drop out, so callers can use the result
    // unchecked.
    std::vector<Source> all{m_HighAccel, m_LowAccel, m_LowDecel, m_HighDecel, m_piaoyi, m_grind, m_Accel};
    std::erase(all, nullptr);
    return all;
}

void CarEngineSound::SetVolum() {
    // oldPauseCarVolum keeps the full value from which pvpMatchVolumeChange halves and restores.
    // Reading the volume again therefore also ends a lowering.
    oldPauseCarVolum = volum = UserInfo::StoredVolume(UserInfo::SOUND);
    // The mixing stops at volume 0, so it would never fade what is still sounding.
    if (volum <= 0) {
        for (const Source& source : sources()) source->volume = 0;
    }
    SetVolume(m_LowDecel, volum);
    SetVolume(m_LowAccel, volum / 2);
    if (m_HighAccel) m_HighAccel->pitch = 0;
}

void CarEngineSound::SetEngine(EngineState state) {
    // The timer restarts only on a real change, so asking for a gear change again while it lasts
    // doesn't prolong it.
    if (std::exchange(curEngineState, state) != state) times = 0;
}

void CarEngineSound::OnFrame() {
    engineSpeed = carManager->speed;
    // A time scale of 0, a missing set of loops or a muted volume leaves the mix as it is.
    if (timeScale() == 0 || !m_StartedSound || volum <= 0) return;

    switch (curEngineState) {
        case EngineState::jiasu: Jiasu(); break;
        case EngineState::huandang: Huandang(); break;
        case EngineState::jiansu:
            Fade(m_Accel, 0, 1);
            Jiansu();
            break;
        case EngineState::None:
            Fade(m_Accel, 0, 1);
            FollowSpeed();
            break;
        // Drifting and grinding have no mix of their own; the loops keep their last levels.
        case EngineState::piaoyi:
        case EngineState::grind: break;
    }
    times += deltaTime();
}

void CarEngineSound::FollowSpeed() {
    // At half the top speed and a volume of 0.8 the main loop gets volume 0.4 and pitch 0.35.
    SetVolume(m_HighAccel, volum * revs());
    m_HighAccel->pitch = kTopPitch * revs();
}

void CarEngineSound::Jiasu() {
    FollowSpeed();
    // Takes what the main loop leaves of the volume, so FollowSpeed must run first. Past the top
    // speed the difference may turn negative, and SetVolume clamps it to 0.
    SetVolume(m_LowAccel, volum - m_HighAccel->volume);
    Bend(m_LowAccel, 2, 0.5f);
    Fade(m_LowDecel, 0, 0.1f);
    Bend(m_LowDecel, 1, 0.1f);
    Fade(m_HighDecel, 0, 1);
    Bend(m_HighDecel, 0, 0.1f);
    Fade(m_piaoyi, 0, 20);
    Fade(m_grind, 0, 20);

    if (engineSpeed < secondSpeed) {
        Fade(m_Accel, volum, 2);
        // The added 0.3 keeps the loop audible as a low tone even at a standstill.
        if (m_Accel) m_Accel->pitch = revs() + 0.3f;
    } else {
        Fade(m_Accel, 0.2f, 0.5f);
        sin += deltaTime();
        // Replaces the pitch from FollowSpeed with one that sways as if the speed varied by 5
        // km/h, so a steady speed doesn't give a flat tone. For a top speed of 250 that is 0.014
        // up and down, over about 6.3 s.
        m_HighAccel->pitch = kTopPitch * (engineSpeed + kWaverKmh * std::sin(sin)) / maxSpeed;
    }
}

void CarEngineSound::Huandang() {
    // Only the pitch follows the speed here; the main loop's volume stays as the previous state
    // left it.
    m_HighAccel->pitch = kTopPitch * revs();
    Fade(m_LowAccel, 0, 1);
    Fade(m_LowDecel, volum, 1);
    Fade(m_HighDecel, volum, 1);
    for (const Source& loop : {m_LowAccel, m_LowDecel, m_HighDecel}) Bend(loop, 1, 1);
    if (times >= kGearChangeSeconds) SetEngine(EngineState::None);
}

void CarEngineSound::Jiansu() {
    FollowSpeed();
    // The rate grows with speed: 2 a second at 200 km/h, 0.5 at 50. The lower bound is needed
    // because Fade, unlike SetVolume, doesn't clamp its target.
    Fade(m_LowAccel, std::max(volum - m_HighAccel->volume, 0.0f), 0.01f * engineSpeed);
    Bend(m_LowAccel, 1, 1);
    Fade(m_LowDecel, 1, 0.3f);
    Bend(m_LowDecel, 1, 0.3f);
    Fade(m_HighDecel, 1, 1);
    Bend(m_HighDecel, 1, 0.1f);
}

void CarEngineSound::setMatchPauseVolume(bool isPause) {
    for (const Source& source : sources()) {
        if (isPause) {
            source->Pause();
        } else {
            source->Resume();
        }
    }
}

void CarEngineSound::stopMatchAudio() {
    for (const Source& source : sources()) {
        if (source != m_Accel) source->Stop();
    }
}

void CarEngineSound::StopSound() {
    for (const Source& source : sources()) source->Destroy();
    // Keeps OnFrame from touching the destroyed loops until StartSound has made a new set.
    m_StartedSound = false;
}

}  // namespace game
