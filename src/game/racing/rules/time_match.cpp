/*
 * Sets up the goal once at the start, as a progress bar with flags, a count of cars or a distance
 * in km, and gives the clock its first value where it counts down. Advance then moves the icon,
 * the clock and the distance left. The two setters for what is left also decide the win, so
 * writing a value can end the match.
 */
#include "game/racing/rules/time_match.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/config/get_config.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/race_mode.h"
#include "game/racing/units.h"

namespace game {

using MatchType = MatchUIManger::MatchType;

namespace {

constexpr float kOvertakeMatchSeconds = 100;
constexpr float kCareerFlagSize = 64;
constexpr float kOnlineFlagSize = 50;
constexpr Color kCheckpointFlag = Rgb(0x5ac822);

}  // namespace

void TimeMatch::OnStart() {
    matchUI = MatchUIManger::Inst();
    if (IsCareer()) SetUpCareerLevel();
    if (IsOnlineMatch()) SetUpOnlineMatch();
}

void TimeMatch::SetUpCareerLevel() {
    const LevelConfig& level = RaceLevel();
    matchUI->setTimes(level.defaultTime);

    const MatchType goal = matchUI->curMatchType;
    // Goals other than these two are run to a gate and get the progress bar.
    if (goal != MatchType::OVERTAKE && goal != MatchType::DISTANCE) {
        SetUpProgressBar(level.distance * level.count, level.count, kCareerFlagSize);
        return;
    }
    overCountText->setShown(true);
    upTime->Destroy();
    if (goal == MatchType::OVERTAKE) {
        // The setter completes the match at 0, so the level's count has to be above 0 here.
        setOverCarCount(level.carCount);
    } else {
        defaultDistance = level.distance;
        setOverDistance(defaultDistance);
    }
}

void TimeMatch::SetUpOnlineMatch() {
    if (IsOnlineRaceToFinish()) {
        SetUpProgressBar(UserInfo::neworkDistance, 1, kOnlineFlagSize);
        return;
    }
    overCountText->object().Destroy();
    upTime->setShown(false);
    // No bar is set up on this path, so allDistance stays 0 and Advance leaves the icon alone.
    matchUI->setTimes(kOvertakeMatchSeconds);
}

void TimeMatch::SetUpProgressBar(int sections, int flags, float flagSize) {
    // From here on setOverCarCount and setOverDistance must not be called, since they write to
    // this text.
    overCountText->object().Destroy();
    upTime->setShown(true);
    allDistance = sections * kSectionLength;

    for (int k = 1; k <= flags; ++k) {
        Object& flag = qiziManagerTrans->CreateChild("qizi");
        // Three flags stand at 1/3, 2/3 and 1 of the width. Without the cast, integer division
        // would put all but the last at 0.
        const vec2 anchor{static_cast<float>(k) / flags, 0.5f};
        UiRect& rect = UiRect::Of(flag);
        rect.setAnchors(anchor, anchor);
        rect.setSize(vec2(flagSize));
        Image& image = flag.Add<Image>();
        image.setSprite(qiziSprite);
        if (k < flags) image.setColor(kCheckpointFlag);
    }
}

void TimeMatch::Advance(float travel) {
    if (allDistance > 0) {
        // A quarter of the way puts the icon at 200 of the 800 units; its height is kept.
        carImageTrans->setAnchoredPosition({travel / allDistance * kBarLength, carImageTrans->anchoredPosition().y});
    }

    // A wreck costs time; the countdown after a continue does not.
    if (isUpTime && (matchUI->isRunning() || MyCar::Inst()->isWrecked())) {
        matchUI->setTimes(matchUI->times() + (ClockCountsDown() ? -deltaTime() : deltaTime()));
    }

    // Worked out from the total travel, not subtracted frame by frame, so rounding errors don't
    // add up.
    if (matchUI->curMatchType == MatchType::DISTANCE) setOverDistance(defaultDistance - travel * kKmPerUnit);
}

void TimeMatch::SetTimeState(TimeState state) {
    // The first test short-circuits, so curTimeState stays untouched in those matches. Otherwise
    // the exchange stores the new state, and a repeated call doesn't start the sound again.
    if (MatchUIManger::ISNetworkRacingAndSpeed() || std::exchange(curTimeState, state) == state) return;
    ShowTimeState();
    if (state == TimeState::noTime) {
        SoundManager::Inst()->PlayTimeSound();
    } else {
        SoundManager::Inst()->StopTimeSound();
    }
}

void TimeMatch::ShowTimeState() {
    Animator& timeAnimator = *MatchUIManger::Inst()->timeObj->Get<Animator>();
    timeAnimator.SetBool(kLowTimeParameter, curTimeState == TimeState::noTime);
}

void TimeMatch::setOverCarCount(int count) {
    _mOverCarCount = count;
    overCountText->setText(std::to_string(count));
    if (count <= 0) matchUI->Completed();
}

void TimeMatch::setOverDistance(float km) {
    _mOverDistance = km;
    // Only the text is held at 0; the stored value may go below it.
    overCountText->setText(fmt::format("{:.3f}KM", std::max(km, 0.0f)));
    if (km <= 0) matchUI->Completed();
}

}  // namespace game
