/*
 * Turns an overtake into points, a longer combo, and whatever the mode adds: clock time, driving
 * speed or one car less to pass.
 */
#include "game/racing/rules/score_collider.h"

#include "engine/physics/collider.h"
#include "game/core/config/get_config.h"
#include "game/core/sound_manager.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/layers.h"
#include "game/racing/race_mode.h"
#include "game/racing/rules/time_match.h"
#include "game/racing/traffic/ai_car.h"

namespace game {

void ScoreCollider::OnStart() {
    carmanager = CarManager::Inst();
    matchUI = MatchUIManger::Inst();
    scoreNum = RaceCar().score;
}

void ScoreCollider::OnTriggerEnd(const engine::Contact& contact) {
    const engine::Object& player = contact.other.object();
    // Slow passes count too if the car was oncoming or the match is a speed match.
    const bool daring = carmanager->speed >= kScoringSpeed || aiCar->isNixing || IsSpeedMatch();
    if (player.layer() != kPlayerLayer || !daring || aiCar->isTouch) return;

    // The third overtake of a combo at 100 points each earns 300, and 3 s where the clock counts
    // down.
    const int multiplier = matchUI->combo.comboCount() + 1;
    const int points = scoreNum * multiplier;
    carmanager->setScore(carmanager->score() + points);
    matchUI->combo.setComboCount(multiplier);
    matchUI->combo.setComboTime(1);

    if (ClockCountsDown()) matchUI->setTimes(matchUI->times() + points / kPointsPerSecond);
    if (IsSpeedMatch()) carmanager->speedModeSpeed += RaceCar().speedModeUpSpeed;
    // Bringing the count to 0 completes the level from inside this call.
    if (matchUI->curMatchType == MatchUIManger::MatchType::OVERTAKE) {
        TimeMatch::inst->setOverCarCount(TimeMatch::inst->overCarCount() - 1);
    }

    SoundManager::Play(SoundManager::AudioClips::score);
    // The combo count was raised above, so the popup shows the same points that were just added.
    matchUI->combo.SetScoreTip(object().position().x > player.position().x);
}

}  // namespace game
