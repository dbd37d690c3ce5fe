/*
 * Hides the banner, changes the music for the start sound and leaves the menu. The caller must
 * have set sceneName beforehand.
 */
#include "game/ui/modes/start_race.h"

#include "game/ads/ads_test.h"
#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"

namespace game {

void StartChosenRace() {
    AdsTest::Inst()->HideBanner();
    SoundManager::Play(SoundManager::AudioClips::startGame);
    SoundManager::Inst()->backGroundAudioSource->Stop();

    LoadingManager& context = *LoadingManager::Inst();
    context.LeaveFor(context.sceneName);
}

}  // namespace game
