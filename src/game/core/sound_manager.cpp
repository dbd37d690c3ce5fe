/*
 * Plays sound through three sources on one object: the one already there carries effects and the
 * ticking, and two added in OnCreate carry the music and the nitro loop. An effect goes from Play
 * through PlaySound to SetAudioClip, which picks the clip and may also start or stop the nitro
 * loop. Volume copies the stored volumes into the sources and has to be called again after they
 * change.
 */
#include "game/core/sound_manager.h"

#include "engine/core/assets.h"
#include "game/core/user_info.h"

namespace game {
namespace {

// A stored music volume of 1 thus plays at 0.5.
constexpr float kMusicLoudness = 0.5f;

ClipRef LoadSound(const std::string& name) {
    return Load<Clip>("Sound/" + name);
}

void Loop(AudioSource& source, ClipRef clip) {
    source.setClip(std::move(clip));
    source.loop = true;
    source.Play();
}

}  // namespace

void SoundManager::Play(AudioClips audioclips) {
    if (const auto manager = Inst()) manager->PlaySound(audioclips, 1);
}

void SoundManager::OnCreate() {
    audio = object().Get<AudioSource>();
    backGroundAudioSource = object().Add<AudioSource>();
    audioDanqi = object().Add<AudioSource>();
}

void SoundManager::OnStart() {
    // soundVolume is 0 until this runs, so effects played earlier are silent.
    Volume();
}

void SoundManager::PlaySound(AudioClips audioclips, float volume) {
    // `volume` scales the stored one: 0.5 with a stored 0.8 passes 0.4.
    audio->PlayOneShot(SetAudioClip(audioclips), soundVolume * volume);
}

ClipRef SoundManager::SetAudioClip(AudioClips audioclips) {
    switch (audioclips) {
        case AudioClips::clickButton: return ac = LoadSound("box_hub_button_press_2");
        case AudioClips::slide: return ac = LoadSound("UI_SquarePanel_slide_off");
        case AudioClips::fail: return ac = LoadSound("sfx_hit_beam_concrete");
        case AudioClips::success: return ac = LoadSound("shengli");
        case AudioClips::buycar: return ac = LoadSound("6528");
        case AudioClips::score: return ac = LoadSound("sfx_passby_oncoming_car_01");
        case AudioClips::daoshu3: return ac = LoadSound("sfx_countdown_3");
        case AudioClips::daoshu2: return ac = LoadSound("3");
        case AudioClips::daoshu1: return ac = LoadSound("go");
        case AudioClips::go: return ac = LoadSound("sfx_countdown_go");
        case AudioClips::hit: return ac = LoadSound("sfx_hit_metal_sign");
        case AudioClips::victory: return ac = LoadSound("victory");
        case AudioClips::defeat: return ac = LoadSound("defeat");
        case AudioClips::startGame: return ac = startSound;
        // The loop has a source of its own, so it runs beneath the start clip, which PlaySound
        // plays on the effects source.
        case AudioClips::danqiStart: Loop(*audioDanqi, danqiClip); return ac = danqiStartClip;
        case AudioClips::danqiEnd: audioDanqi->Stop(); return ac = danqiEndClip;
        // Picks no clip, so the one chosen last is returned.
        case AudioClips::danqi: break;
    }
    return ac;
}

void SoundManager::PlayGroundMusic(GroundAudioClips groundClip) {
    // In the order of GroundAudioClips: win is 2 and gives "chuanqi". A new enumerator needs a
    // track here, or at() throws.
    static constexpr std::array kTracks{"BackGroundMusic", "xiashuidao", "chuanqi", "demo6"};
    const bool ownTrack = groundClip == GroundAudioClips::zhujiemian && bgm;
    Loop(*backGroundAudioSource, ownTrack ? bgm : LoadSound(kTracks.at(static_cast<int>(groundClip))));
}

void SoundManager::Volume() {
    soundVolume = UserInfo::StoredVolume(UserInfo::SOUND);
    groundVolume = UserInfo::StoredVolume(UserInfo::MUSIC);
    backGroundAudioSource->volume = groundVolume * kMusicLoudness;
    // Dropping the clip also ends the ticking, which shares this source; turning the volume up
    // again does not bring it back.
    if (soundVolume <= 0) {
        audio->setClip(nullptr);
        audio->Stop();
        audio->pitch = 1;
    }
    audio->volume = soundVolume;
    audioDanqi->volume = soundVolume;
}

void SoundManager::PlayTimeSound() {
    Loop(*audio, daojishi);
}

void SoundManager::PauseTimeSound(bool isPause) {
    // Acts only while the ticking is the current clip, so a resume after StopTimeSound does
    // nothing. The first test matters because an unset daojishi would equal an empty source's
    // clip.
    if (!daojishi || audio->clip() != daojishi) return;
    isPause ? audio->Pause() : audio->Resume();
}

void SoundManager::StopTimeSound() {
    audio->setClip(nullptr);
}

}  // namespace game
