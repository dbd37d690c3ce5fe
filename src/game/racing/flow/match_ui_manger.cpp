/*
 * Runs a race from the loaded scene to the win. OnCreate() fits the scene to the mode, OnStart()
 * prepares the HUD, and the countdown begins at once or, in an online match, when the whole room
 * has loaded. The countdown's GOManager then calls Run(), which gives the car to the player;
 * Halt() takes it back. The flags `isStartGame`, `isGameOver` and `isTimeStop` steer these steps,
 * and other components read and write them directly.
 */
#include "game/racing/flow/match_ui_manger.h"

#include <fmt/core.h>

#include "engine/core/pool.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/motion/routine.h"
#include "engine/storage/store.h"
#include "engine/ui/text.h"
#include "game/ads/ads_test.h"
#include "game/core/helpers/ui_ani_tween.h"
#include "game/core/loading_manager.h"
#include "game/core/panels/ui_mgr.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/match_setup.h"
#include "game/racing/flow/world_pause.h"
#include "game/racing/race_mode.h"
#include "game/racing/road/ground_manager.h"
#include "game/racing/rules/time_match.h"
#include "game/racing/sound/car_engine_sound.h"
#include "game/racing/units.h"
#include "game/ui/pause/w_pause.h"
#include "game/ui/results/w_completed.h"

namespace game {

namespace {

constexpr int kNitroPlayerLevel = 6;
constexpr float kLowTimeSeconds = 10;

UIAniTween& SlideIn(Object& piece, float restingY) {
    // `initPos` and `endPos` take the hidden height and `startPos` the visible one: 188 and -60
    // for the mission tip.
    UIAniTween& slide = piece.Add<UIAniTween>();
    slide.initPos = slide.endPos = {0, RaceHud::kWaitingY, 0};
    slide.startPos = {0, restingY, 0};
    return slide;
}

}  // namespace

void MatchUIManger::OnCreate() {
    // Must be set before SetCaozuoMode(), which writes the control mode into it.
    carManager = CarManager::Inst();
    SetCaozuoMode();
    SetUpMatch(*this);
}

void MatchUIManger::OnStart() {
    countDown = UserInfo::networkCountDown;
    ground = GroundManager::Inst();
    groundMat->SetTexture(Material::kMainTexture, IsTwoWayRoad() ? groundTexture01 : groundTexture02);

    // A stored 0, not 1, keeps the speed readout visible.
    speedText->object().parent()->setShown(store().GetInt(UserInfo::ENABLESPEEDIMAGE) == 0);
    if (UserInfo::lv() < kNitroPlayerLevel) {
        for (const auto& control : danqiObj) control->setShown(false);
    }
    combo.Start();
    revCounter.Start();
    UI->setShown(false);

    if (!IsOnlineMatch()) BeginCountdown();
    // GetIsStart() waits for this flag from the players of the room, so an online countdown cannot
    // begin before it is set.
    PunPlayerProp::SetIsStart(LocalPlayer(), true);
}

void MatchUIManger::OnFrame() {
    // `isStart` latches, so the room is no longer polled and the countdown is not started twice.
    if (!isStart && IsOnlineMatch() && GetIsStart()) {
        isStart = true;
        BeginCountdown();
    }

    useTime += deltaTime();
    scoreText->setText(std::to_string(carManager->score()));
    if (IsWorldRoom()) timeNumText->setText(fmt::format("{:.2f}KM", ground->travel() * kKmPerUnit));
    revCounter.Update(*carManager, *this);

    combo.Decay();
    RunFinisherCountdown();
    if (isStartGame && !isTimeStop && TimeMatch::inst) TimeMatch::inst->Advance(ground->travel());
}

// The sound manager outlives the race, however that is left.
void MatchUIManger::OnDestroy() {
    // At shutdown the sound manager may already be gone.
    const auto sound = SoundManager::Inst();
    if (!sound) return;
    sound->StopTimeSound();
    sound->audioDanqi->Stop();
}

bool MatchUIManger::GetIsStart() {
    const auto& players = CurrentRoom().players();
    return std::all_of(players.begin(), players.end(), [](auto& player) { return PunPlayerProp::GetIsStart(*player); });
}

bool MatchUIManger::ISNetworkRacingAndSpeed() {
    return IsOnlineRaceToFinish();
}

void MatchUIManger::BeginCountdown() {
    LoadingManager::Inst()->SetLoading(false);
    AdsTest::Inst()->HideBanner();
    go->setShown(true);
}

void MatchUIManger::CreateGameModeTip() {
    StartRoutine(YieldGameModeTip());
}

Routine MatchUIManger::YieldGameModeTip() {
    // The handles are tested after the waits, since a piece may have been destroyed by the setup
    // or in the meantime. The tip slides in after 0.5 s and goes at 3.5 s; the goal panel is
    // settled at 5.5 s.
    co_await Seconds{0.5f};
    if (gameModeTip) SlideIn(*gameModeTip, kMissionTipY);
    co_await Seconds{3};
    if (gameModeTip) gameModeTip->Destroy();
    if (!timeMatch) co_return;

    const Handle<UIAniTween> slide = SlideIn(*timeMatch, kGoalPanelY);
    co_await Seconds{2};
    slide->Destroy();
    // It does not slide while the HUD is hidden.
    UiRect::Of(*timeMatch).setAnchoredPosition({0, kGoalPanelY});
}

void MatchUIManger::SetCaozuoMode() {
    const int mode = UserInfo::Inst().caozuoMode();
    // A mode outside the list hides all the layouts.
    for (int i = 0; i < std::ssize(caozuoObj); ++i) caozuoObj[i]->setShown(i == mode);
    carManager->caozuoMode = mode;
}

void MatchUIManger::setIsPause(bool paused) {
    _mIsPause = paused;
    CarEngineSound::inst->setMatchPauseVolume(paused);
    SoundManager::Inst()->PauseTimeSound(paused);
}

void MatchUIManger::ClickPause() {
    SoundManager::Click();
    if (IsWorldRoom()) {
        // The world race runs on under its overlay, so nothing is paused; the search keeps a
        // second click from stacking another overlay.
        if (!FindComponent<WorldPause>()) Instantiate(WorldPause::kTemplate, object());
        return;
    }
    UI->setShown(false);
    UIMgr::OpenPanel<W_Pause>();
    setIsPause(true);
    if (carManager->isDanqiShootig()) SoundManager::Inst()->DanqiAudioPause();
}

void MatchUIManger::setTimes(float seconds) {
    // The stored value is clamped but the tests below use the raw one: -0.2 is kept as 0, shows
    // "0.0s" and ends the race. In an online race to the finish, 0 or less does nothing more. 10
    // counts as low time, 10.1 does not.
    _mTimes = std::max(seconds, 0.0f);
    if (timeNumText) timeNumText->setText(fmt::format("{:.1f}s", _mTimes));
    if (seconds <= 0) {
        if (!IsOnlineRaceToFinish()) MyCar::Inst()->UpTimeOver(true);
    } else if (TimeMatch::inst) {
        using TimeState = TimeMatch::TimeState;
        TimeMatch::inst->SetTimeState(seconds <= kLowTimeSeconds ? TimeState::noTime : TimeState::defaultTime);
    }
}

void MatchUIManger::RunFinisherCountdown() {
    if (!isCountDown) return;
    countDown = std::max(countDown - deltaTime(), 0.0f);
    // The cast cuts the fraction off, so 4.9 shows as 4 and the last second shows as 0.
    countDownText->setText(std::to_string(static_cast<int>(countDown)));
    if (countDown > 0) return;

    // Cleared first, so that running out takes effect once. A player whose race has already ended
    // is not marked as unfinished.
    isCountDown = false;
    if (isTimeStop) return;
    PunPlayerProp::SetIsFinish(LocalPlayer(), false);
    MyCar::Inst()->UpTimeOver(true);
}

void MatchUIManger::Run() {
    isStartGame = true;
    isGameOver = false;
    setIsPause(false);
    UI->setShown(true);
    MyCar::Inst()->setSolid(true);
    // This must follow the clearing of `isGameOver`, or Completed() would return early again and
    // the win would be lost.
    if (goalReached_) Completed();
}

void MatchUIManger::Halt() {
    isGameOver = true;
    // The engine is muted without setting `_mIsPause`; setIsPause(false) in Run() brings it back.
    CarEngineSound::inst->setMatchPauseVolume(true);
    UI->setShown(false);
}

void MatchUIManger::Completed() {
    // Remembered before the test, so a goal reached by a wrecked car is honoured by the next
    // Run(). Halt() sets `isGameOver`, which makes a repeated call return here.
    goalReached_ = true;
    if (isGameOver) return;

    Halt();
    isTimeStop = true;
    UserInfo::AISpawnPool()->DespawnAll();
    AdsTest::Inst()->ShowBanner(AdsTest::BannerType::BOTTON);
    UIMgr::OpenPanel<W_Completed>();
    SoundManager::Inst()->StopTimeSound();
    carManager->setIsDanqiShootig(false);
}

}  // namespace game
