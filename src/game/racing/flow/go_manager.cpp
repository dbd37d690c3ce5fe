/*
 * Sounds a countdown step by step and, at its end, lets the race run. One component serves both
 * the first countdown and those that resume a race; `isPauseEnd` tells them apart.
 */
#include "game/racing/flow/go_manager.h"

#include "engine/core/scene.h"
#include "game/core/sound_manager.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/race_mode.h"

namespace game {

void GOManager::ResumeRace() {
    engine::Instantiate(kTemplate, MatchUIManger::Inst()->object()).Get<GOManager>()->isPauseEnd = true;
}

void GOManager::PlayDaoshu3() {
    SoundManager::Play(SoundManager::AudioClips::daoshu3);
}

void GOManager::PlayDaoshu2() {
    SoundManager::Play(SoundManager::AudioClips::daoshu2);
}

void GOManager::PlayDaoshu1() {
    SoundManager::Play(SoundManager::AudioClips::daoshu1);
}

void GOManager::PlayGo() {
    SoundManager::Play(SoundManager::AudioClips::go);
}

void GOManager::EndGo() {
    // The countdown is removed even if the race has ended meanwhile.
    object().Destroy();
    MatchUIManger& matchUI = *MatchUIManger::Inst();
    // Online, the others' countdown can end a race that has not begun here.
    if (matchUI.isTimeStop) return;

    if (!isPauseEnd && (IsCareer() || IsOnlineMatch())) matchUI.CreateGameModeTip();
    matchUI.Run();
    // ClickPause() pauses the nitro sound, so a boost that is still on needs it played again here.
    if (CarManager::Inst()->isDanqiShootig()) SoundManager::Inst()->DanqiAudioPlay();
}

}  // namespace game
