/*
 * Closes the world room's overlay, either to drive on or to leave for the results. Leaving halts
 * the race by the same flags that a crash uses, and the overlay removes itself once it sees the
 * race over.
 */
#include "game/racing/flow/world_pause.h"

#include "game/core/sound_manager.h"
#include "game/online/race/pun_match_manager.h"
#include "game/online/results/network_jiesuan.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/match_ui_manger.h"

namespace game {

void WorldPause::ClickContinue() {
    SoundManager::Click();
    object().Destroy();
}

void WorldPause::ClickHome() {
    MatchUIManger& matchUI = *MatchUIManger::Inst();
    MyCar& myCar = *MyCar::Inst();
    myCar.lastRankingCount = PunMatchManager::inst->rankingCount;
    myCar.setSolid(false);
    CarManager::Inst()->carBody()->setShown(false);
    CarManager::Inst()->setIsDanqiShootig(false);
    matchUI.Halt();
    // With this set, a countdown that ends later returns from EndGo() without calling Run().
    matchUI.isTimeStop = true;

    SoundManager::Inst()->StopTimeSound();
    SoundManager::Click();
    NetworkJiesuan::Open();
    object().Destroy();
}

// A crash under the overlay opens windows of its own, which lead to the results too.
void WorldPause::OnLateFrame() {
    if (MatchUIManger::Inst()->isGameOver) object().Destroy();
}

}  // namespace game
