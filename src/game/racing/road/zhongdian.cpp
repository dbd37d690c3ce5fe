/*
 * Watches a gate's world z and acts once it reaches 0: a checkpoint adds the level's time, an
 * offline finish completes the match, and an online finish stops the clock and marks the local
 * player as finished.
 */
#include "game/racing/road/zhongdian.h"

#include "engine/core/pool.h"
#include "engine/ui/text.h"
#include "game/core/config/get_config.h"
#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/race_mode.h"

namespace game {

void Zhongdian::MakeFinish() {
    isZhongdian = true;
    material->SetColor(Material::kColor, kWhite);
}

void Zhongdian::OnStart() {
    zhangaiSpawnPool = Pool::Find(kPoolName);
}

void Zhongdian::OnFrame() {
    if (object().position().z > 0) return;
    // Without this the test above would hold again in the next frame and the time would be added
    // twice.
    zhangaiSpawnPool->Despawn(object());

    MatchUIManger& matchUI = *MatchUIManger::Inst();
    if (!isZhongdian) {
        matchUI.setTimes(matchUI.times() + RaceLevel().addTime);
        matchUI.addTimeTip->setShown(true);
    } else if (!IsOnline()) {
        matchUI.Completed();
    } else if (!matchUI.isTimeStop) {
        matchUI.isCountDown = false;
        MyCar::Inst()->UpTimeOver(false);
        PunPlayerProp::SetIsFinish(LocalPlayer(), true);
    }
}

}  // namespace game
