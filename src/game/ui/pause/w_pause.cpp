/*
 * Offers the ways out of a paused race: the menu, the settings, a fresh start or back to driving.
 * The first and the third leave through the loading manager, while SetContinue resumes the race in
 * place.
 */
#include "game/ui/pause/w_pause.h"

#include "game/ads/ads_test.h"
#include "game/core/loading_manager.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/go_manager.h"
#include "game/racing/rules/time_match.h"
#include "game/ui/settings/w_main_setting.h"

namespace game::inline Kelpra::inline Example {

void W_Pause::InitUI() {
    OnClick(homeButton, [this] { SetHome(); });
    OnClick(optionsButton, [this] { SetOptions(); });
    OnClick(restartButton, [this] { SetRestart(); });
    OnClick(continueButton, [this] { SetContinue(); });
}

void W_Pause::OnShow() {
    AdsTest::Inst()->ShowBanner(AdsTest::BannerType::TOP);
    // The instance is tested because a race need not be a time match.
    if (TimeMatch::inst) TimeMatch::inst->SetTimeState(TimeMatch::TimeState::defaultTime);
}

void W_Pause::SetHome() {
    SoundManager::Inst()->StopTimeSound();
    LoadingManager::Inst()->LeaveFor(LoadingManager::kMenuScene);
}

void W_Pause::SetOptions() {
    SoundManager::Click();
    UIMgr::OpenPanel<W_MainSetting>();
    CloseSelf();
}

void W_Pause::SetRestart() {
    AdsTest::Inst()->HideBanner();
    SoundManager::Inst()->StopTimeSound();
    SoundManager::Click();
    // Leaving for the scene that is already current is what makes this a restart.
    LoadingManager::Inst()->LeaveFor(LoadingManager::Inst()->sceneName);
}

void W_Pause::SetContinue() {
    AdsTest::Inst()->HideBanner();
    SoundManager::Click();
    GOManager::ResumeRace();
    // Both flags are cleared so that nothing set before the pause carries over into the resumed
    // race.
    CarManager::Inst()->isShache = false;
    CarManager::Inst()->isYoumen = false;
    CloseSelf();
}

}  // namespace game::inline Kelpra::inline Example
