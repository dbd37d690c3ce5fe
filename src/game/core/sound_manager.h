#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/game_inst.h"

namespace game {

/// Plays the effects, the menu music, the low-time ticking and the nitro loop at the stored volumes. Its object must
/// already carry the source for the effects.
class SoundManager : public GameInst<SoundManager> {
public:
    enum class AudioClips {
        clickButton,
        slide,
        fail,
        success,
        buycar,
        score,
        daoshu3,
        daoshu2,
        daoshu1,
        go,
        startGame,
        hit,
        danqiStart,
        danqiEnd,
        danqi,
        victory,
        defeat
    };
    enum class GroundAudioClips { zhujiemian, ground, win, lose };

    /// PlaySound at full volume, if there is a sound manager.
    static void Play(AudioClips audioclips);
    static void Click() { Play(AudioClips::clickButton); }

    ClipRef daojishi;
    ClipRef startSound;
    ClipRef danqiStartClip;
    ClipRef danqiEndClip;
    ClipRef danqiClip;
    ClipRef bgm;

    Handle<AudioSource> audio;
    Handle<AudioSource> backGroundAudioSource;
    Handle<AudioSource> audioDanqi;
    float soundVolume = 0;
    float groundVolume = 0;

    void PlaySound(AudioClips audioclips, float volume);
    void PlayGroundMusic(GroundAudioClips groundClip);
    /// Applies the stored volumes.
    void Volume();

    void PlayTimeSound();
    void PauseTimeSound(bool isPause);
    void StopTimeSound();

    void DanqiAudioPause() { audioDanqi->Pause(); }
    void DanqiAudioPlay() { audioDanqi->Resume(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    ClipRef SetAudioClip(AudioClips audioclips);

    ClipRef ac;
};

}  // namespace game
