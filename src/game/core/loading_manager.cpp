/*
 * Handles what spans scenes: the launch, first-run defaults, scene changes, the ping display and
 * the reward for time away. Pausing or quitting stores the date through SaveDate. A return, the
 * launch included, reads it back in GetOffline, turns the gap into minutes and those into coins,
 * and starts a routine that waits for a suitable moment to show the tip. dateOfExit holds the date
 * last read and also keeps SaveDate from storing one that is not later.
 */
#include "game/core/loading_manager.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/motion/routine.h"
#include "game/ads/ad_presenter.h"
#include "game/ads/ads_test.h"
#include "game/core/config/get_config.h"
#include "game/core/settings.h"
#include "game/core/user_config.h"
#include "game/core/user_info.h"
#include "game/online/multiplayer.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/ui/first_start/w_language_init.h"
#include "game/ui/first_start/w_start.h"
#include "game/ui/frame/w_down_ui.h"
#include "game/ui/frame/w_screen.h"
#include "game/ui/results/w_completed.h"
#include "game/ui/tips/w_image_tip.h"
#include "services/anti_addiction.h"

namespace game {
namespace {

constexpr const char* kDateOfExitKey = "DateOfExit";
constexpr int kSlowPingMilliseconds = 100;
/// Longer than the slowest ad network takes from the end of a video to the tip that tells of its coins.
constexpr float kPauseBetweenTipsSeconds = 1.25f;
constexpr int kFirstCar = 0;  // Both its ID and its place in the garage.

using services::AntiAddiction;

/// One store requires the minor-protection service.
bool NeedsAntiAddiction() {
    return UserConfig::Inst()->curQudao() == QUDAO::TapTap;
}

void onAntiAddictionHandler(int resultCode, const std::string& /*message*/) {
    Log("onAntiAddictionHandler{}", resultCode);
}

/// There is one reward tip, and whoever opens it next replaces its figures: a video's coins or a level-up would cost
/// the player an unclaimed reward. Nor must it cover a race that a wreck or a continue has only interrupted.
bool IsGoodMomentForReward() {
    if (UIMgr::GetPanel<W_ImageTip>() || AdsTest::Inst()->presenter->covered()) return false;
    const auto results = UIMgr::GetPanel<W_Completed>();
    // With a results panel open, its menu must be showing. Without one, the moment is good only
    // when no race controller exists, as in the menu.
    return results ? results->menu->shown() : !MatchUIManger::Inst();
}

}  // namespace

bool LoadingManager::isFirstRun() {
    return store().GetInt(kFirstRunDoneKey) == 0;
}

const CarConfig* LoadingManager::carConfig() {
    const CarsConfig& cars = GetConfig::Inst().carsConfig();
    // The stored number is matched against a row's index, not its ID. If no row has it, the first
    // car stands in, and if that is missing too the result is null. A row once found is kept, so a
    // later change in the store is not picked up here.
    if (!carConfig_) carConfig_ = cars.GetIndexCfg(store().GetInt(UserInfo::CHUSHICAR));
    if (!carConfig_) carConfig_ = cars.GetIndexCfg(kFirstCar);
    return carConfig_;
}

void LoadingManager::ChooseLevel(const LevelConfig& level) {
    // Only the address is kept, so level must be a row that outlives this call, such as one from
    // the loaded table, and not a temporary.
    levelConfig = &level;
    sceneName = RaceSceneName(level.scene);
    isNixing = level.direction != 0;
}

void LoadingManager::SetLoading(bool isActive) {
    loadingWindow->setShown(isActive);
}

void LoadingManager::LeaveFor(const std::string& scene) {
    LoadScene(scene);
    SetLoading(true);
    UserInfo::CloseAllUI();
}

void LoadingManager::OpenPanel(const std::string& panelName, bool isDown) {
    W_Screen::Play();
    // The lambda runs after the delay, when the caller's string may be gone, so it captures
    // panelName by value. The bar is looked up inside it for a like reason: it may have opened or
    // closed in the meantime.
    After(kPanelDelaySeconds, [panelName, isDown] {
        const auto panel = UIMgr::OpenPanel(panelName);
        if (const auto bar = UIMgr::GetPanel<W_DownUI>(); bar && isDown) bar->lastPanel = panel;
    });
}

void LoadingManager::OnStart() {
    OnApplicationPause(false);  // A launch counts as a return.

    // A race that was launched directly is not to be covered.
    const bool greets = currentScene() == kMenuScene;
    if (greets) UIMgr::OpenPanel<W_Start>(UILevel::AlwayTop);
    if (isFirstRun()) {
        isInitInterstitial = true;
        if (greets) UIMgr::OpenPanel<W_LanguageInit>(UILevel::AlwayTop);
        WriteFirstRunDefaults();
    }
    host().KeepScreenAwake();
    StartAntiAddiction();
}

void LoadingManager::OnFrame() {
    const services::MultiplayerClient& client = Multiplayer();
    // The limit itself counts as slow: a ping of 99 is shown in white, 100 in red.
    isSlow_ = client.ping() >= kSlowPingMilliseconds;
    pingText->setColor(isSlow_ ? kRed : kWhite);
    pingText->setText(client.isConnected() ? fmt::format("SERVER:{}  {}", client.region(), client.ping()) : "");
}

void LoadingManager::WriteFirstRunDefaults() {
    // TableOf compares this stored name to choose the language file, so it must be spelled like
    // the UserInfo constants.
    store().SetText(UserInfo::LANGUAGE, std::string(NameOf(UserConfig::Inst()->languageType)));
    UserInfo::GrantCar(kFirstCar);
    store().SetInt(UserInfo::CHUSHICAR, kFirstCar);
    for (const char* key : {UserInfo::SOUND, UserInfo::MUSIC}) store().SetFloat(key, 1);
    for (const char* key : {UserInfo::ACTIVELEVEL, UserInfo::LV}) store().SetInt(key, 1);
    for (const char* key :
         {UserInfo::ZHONGLISENSITIVITY, UserInfo::ANJIANSENSITIVITY, UserInfo::FANGXIANGPANSENSITIVITY}) {
        store().SetFloat(key, 0.5f);
    }
}

void LoadingManager::StartAntiAddiction() {
    constexpr int kUserType = 0;
    Log("IsAntiAddiction====={}", NeedsAntiAddiction() ? "True" : "False");
    if (!NeedsAntiAddiction()) return;
    Log("IsAntiAddictionokokok");
    AntiAddiction::Configure(
        {.realName = true, .paymentLimit = true, .playTimeLimit = true, .switchAccountButton = false});
    onAntiAddictionResult = onAntiAddictionHandler;
    AntiAddiction::Init(onAntiAddictionResult);
    AntiAddiction::Login(settings().Text("keys.antiAddictionUser"), kUserType);
}

void LoadingManager::OnApplicationPause(bool paused) {
    Log("ApplicationPause{}", paused ? "True" : "False");
    if (paused) {
        SaveDate();
        if (NeedsAntiAddiction()) AntiAddiction::Stop();
    } else {
        // The stored date has to be read before the next pause overwrites it, as the time away is
        // measured from it.
        GetOffline();
        if (NeedsAntiAddiction()) AntiAddiction::Resume();
    }
}

void LoadingManager::OnApplicationQuit() {
    Log("ApplicationPause+++++Quit");
    if (NeedsAntiAddiction()) AntiAddiction::Stop();
    // A pause may already have stored a date; this one then replaces it with a later one.
    SaveDate();
}

void LoadingManager::SaveDate() {
    // Otherwise setting the clock back and forth would earn the same hours again and again.
    const DateTime dateOfNow = host().calendarTime();
    // The comparison is with the date read at the last return. If that was 20:00 and the clock now
    // says 15:00, nothing is written and the stored date stands. An unset dateOfExit lets the
    // present date through.
    if (dateOfExit && dateOfNow <= *dateOfExit) return;
    Log("ApplicationPauseQuit");
    store().SetText(kDateOfExitKey, FormatDate(dateOfNow));
}

void LoadingManager::GetOffline() {
    // A return to an unfinished race earns nothing, and leaves dateOfExit at its earlier reading.
    if (const auto race = MatchUIManger::Inst(); race && !race->isGameOver) return;
    const DateTime dateOfNow = host().calendarTime();
    // Assigned ahead of the tests below because SaveDate relies on it even when no reward is due.
    dateOfExit = ParseDate(store().GetText(kDateOfExitKey));
    if (!dateOfExit || dateOfNow <= *dateOfExit || isFirstRun()) return;

    std::int64_t secondsAway = 0;
    // DateDiff returns whole minutes, which set the reward, and fills secondsAway, which goes to
    // the tip. An absence of 3 hours 20 minutes gives 200 and 12000.
    const int reward = OfflineCoins(DateDiff(dateOfNow, *dateOfExit, secondsAway), UserInfo::lv());
    if (reward > 0) StartRoutine(OfferOfflineReward(reward, static_cast<float>(secondsAway)));
}

Routine LoadingManager::OfferOfflineReward(int coins, float secondsAway) {
    // The inner loop waits for a good moment, the pause follows, and the outer test then asks
    // whether the moment still holds. If another tip opened during the pause, the waiting starts
    // over. When the moment is good from the outset, the tip appears without a pause.
    while (!IsGoodMomentForReward()) {
        while (!IsGoodMomentForReward()) co_await kNextFrame;
        co_await Seconds{kPauseBetweenTipsSeconds};
    }
    W_ImageTip::ShowOfflineReward(coins, secondsAway);
}

int LoadingManager::DateDiff(DateTime DateTime1, DateTime DateTime2, std::int64_t& ts) {
    ts = std::abs(DateTime1 - DateTime2);
    // Division drops the odd seconds, so 125 s count as 2 minutes. The cap is applied in 64 bits,
    // before the cast, so that a huge gap cannot overflow the int.
    return static_cast<int>(std::min<std::int64_t>(ts / 60, INT_MAX));
}

void LoadingManager::GetSaveGame(const std::string& carID) {
    Log("GetCarID=========>{}", carID);
    // The ID itself serves as the key in the store, and 1 marks the car as present.
    store().SetInt(carID, 1);
}

void LoadingManager::GetCarSave() {
    // Counts one call per row of the car table and reports success on the last: with 12 cars, on
    // the twelfth call. The count then returns to 0 for the next round. The test is for equality,
    // so a round must begin at 0 to end at the right call.
    if (++saveCarCount != GetConfig::Inst().carsConfig().GetCount()) return;
    GetSaveSuccess();
    saveCarCount = 0;
}

void LoadingManager::GetSaveFail() {
    Log("GetSaveFail");
}

void LoadingManager::GetSaveSuccess() {
    Log("GetSaveSuccess");
}

}  // namespace game
