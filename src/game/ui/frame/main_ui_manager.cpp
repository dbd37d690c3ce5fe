/*
 * Brings up the menu and keeps its bars current. OnCreate drops a test-driven car, loads the
 * languages and opens the panels. OnStart relies on those panels: it fills them in, starts the
 * music, and then takes up what is left over, such as an unfinished ranked race, redeems and
 * unsent bests. OnFrame times the garage's engine sound and shows the free-coin button only while
 * a reward ad can be shown.
 */
#include "game/ui/frame/main_ui_manager.h"

#include <utility>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "game/ads/ads_test.h"
#include "game/cloud/redeem.h"
#include "game/cloud/version_check.h"
#include "game/core/config/get_config.h"
#include "game/core/language/language_text.h"
#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/core/version.h"
#include "game/online/multiplayer.h"
#include "game/online/results/ranked_outcome.h"
#include "game/ui/first_start/w_set_name.h"
#include "game/ui/frame/w_down_ui.h"
#include "game/ui/frame/w_screen.h"
#include "game/ui/frame/w_top_ui.h"
#include "game/ui/garage/w_main.h"
#include "game/ui/results/personal_bests.h"

namespace game {
namespace {

/// A test drive lasts until the player is back in the menu.
void ForgetTestDrivenCar() {
    LoadingManager& context = *LoadingManager::Inst();
    const CarConfig* car = context.carConfig();
    // Both tests are needed: a car with a coin price stays chosen even if it is not owned, and so
    // does an owned car whose coinMoney is 0.
    if (car && car->coinMoney == 0 && !UserInfo::OwnsCar(car->ID)) context.setCarConfig(nullptr);
}

}  // namespace

void MainUIManager::OnCreate() {
    inst = this;
    ForgetTestDrivenCar();
    GetConfig::Inst().GetLanguages();

    UIMgr::OpenPanel<W_Screen>(UILevel::AlwayTop);
    UIMgr::OpenPanel<W_DownUI>(UILevel::AlwayTop);
    UIMgr::OpenPanel<W_TopUI>(UILevel::AlwayTop);
    // On the first run W_LanguageInit opens the name panel itself, once a language has been
    // chosen.
    if (!LoadingManager::isFirstRun() && UserInfo::Inst().userName().empty()) {
        UIMgr::OpenPanel<W_SetName>(UILevel::AlwayTop);
    }
    AdsTest::Inst()->ShowBanner(AdsTest::BannerType::TOP);
}

void MainUIManager::OnStart() {
    // Used without a null check, so OnCreate must have opened the bar.
    W_TopUI& top = *UIMgr::GetPanel<W_TopUI>();
    top.MyCoinText->setText(std::to_string(UserInfo::Inst().myCoin()));
    top.LvText->setText(std::to_string(UserInfo::lv()));
    SetTopUI();
    UIMgr::GetPanel<W_DownUI>()->GameCenterButton->setShown(false);

    enginSound = object().Get<AudioSource>();
    if (const auto sound = SoundManager::Inst()) sound->PlayGroundMusic(SoundManager::GroundAudioClips::zhujiemian);
    LoadingManager::Inst()->SetLoading(false);

    // Once a run, so that the notice of a newer version greets the player and does not follow every race.
    if (!std::exchange(LoadingManager::Inst()->isVersionChecked, true)) GetVersion();
    // A ranked race left unfinished, by a lost connection or in an earlier run, counts from here.
    RankedOutcome::Apply();
    ResumeRedeems();
    SendPendingBests();
}

void MainUIManager::OnFrame() {
    TimeEnginePreview();
    if (const auto bar = UIMgr::GetPanel<W_DownUI>()) {
        bar->FreeCoinButton->setShown(AdsTest::Inst()->IsShowAD(ADS::REWARD));
    }
}

// The garage's isEngineSound is false while a sound is being timed, and turns true again when the
// frames add up to engineSoundLength. With a length of 2 and frames of 0.5 seconds, that is the
// fourth frame. Closing the garage puts the count back to 0.
void MainUIManager::TimeEnginePreview() {
    const auto garage = UIMgr::GetPanel<W_Main>();
    const bool busy = garage && !garage->isEngineSound;
    engineTimes = busy ? engineTimes + deltaTime() : 0;
    if (busy && engineTimes >= garage->engineSoundLength) {
        engineTimes = 0;
        garage->isEngineSound = true;
    }
}

void MainUIManager::SetTopUI() {
    const auto top = UIMgr::GetPanel<W_TopUI>();
    // W_SetName also calls this after a row is updated, when the bar may not be open.
    if (!top) return;
    // Without a stored row ID the name stays blank, even if one is stored locally, and chengjiu is
    // left as it is.
    if (store().GetText(UserInfo::OBJECTID).empty()) return top->Name->setText("");

    top->chengjiu->setText(UserInfo::TierTitle(UserInfo::Inst().achievement()));
    top->Name->setPlainText(UserInfo::Inst().userName());
}

void MainUIManager::GetVersion() {
    // The answer may come after the menu is gone, and the lambda uses this, hence WhileAlive.
    CheckVersion(WhileAlive([this](const std::string& latest) { CreateVersionTip(latest); }));
}

void MainUIManager::CreateVersionTip(const std::string& gameVersion) {
    Object& tip = Instantiate("UI/VersionTip", object());
    // The template's second child must carry the LanguageText. The newer version goes in first,
    // then the running one.
    tip.child(1).Get<LanguageText>()->SetLanguage(TextKey::versionTip, {gameVersion, ApplicationVersion()});
}

void MainUIManager::connetPhoton() {
    ConnectToChosenServer();
}

void MainUIManager::Tuichu() {
    host().Quit();
}

}  // namespace game
