/*
 * Fills the result labels once on start, then leaves the scene when a button asks for it. The best
 * score is kept in the store, and solo settles the score only outside the network mode. Going home
 * also leaves the room, while restart and next load a scene without doing so.
 */
#include "game/online/results/network_jiesuan.h"

#include <fmt/core.h>

#include "game/ads/ads_test.h"
#include "game/ads/app_logger.h"
#include "game/core/config/get_config.h"
#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"

namespace game {

void NetworkJiesuan::Open() {
    Instantiate(kTemplate, MatchUIManger::Inst()->object());
}

void NetworkJiesuan::OnStart() {
    LoadingManager& context = *LoadingManager::Inst();
    const int score = CarManager::Inst()->score();
    if (context.gameMode != GAMEMODE::NETWORK) solo.Settle(score);

    curScoreText->setText(std::to_string(score));
    useTimeText->setText(fmt::format("{:.2f}s", MatchUIManger::Inst()->useTime));
    // Written before the label reads it back, so a new record shows at once: 900 stored and a
    // score of 1200 show 1200. An equal score writes nothing.
    if (store().GetInt(UserInfo::BESTSCORE) < score) store().SetInt(UserInfo::BESTSCORE, score);
    bestScoreText->setText(std::to_string(store().GetInt(UserInfo::BESTSCORE)));
    reviewsObj->setShown(false);
    scoresObj->setShown(false);
    ++context.startGameIndex;
}

void NetworkJiesuan::SetHome() {
    LoadingManager& context = *LoadingManager::Inst();
    // Cleared before LeaveRoom, while the player still belongs to the room.
    PunPlayerProp::SetIsStart(LocalPlayer(), false);
    Multiplayer().LeaveRoom();
    if (context.inWorldRoom()) AppLogger::onSubEnd("NETWORK_WORLD");
    SoundManager::Click();
    context.LeaveFor(LoadingManager::kMenuScene);
}

void NetworkJiesuan::SetRestart() {
    AdsTest::Inst()->HideBanner();
    SoundManager::Click();
    LoadingManager::Inst()->LeaveFor(LoadingManager::Inst()->sceneName);
}

void NetworkJiesuan::ClickNext() {
    LoadingManager& context = *LoadingManager::Inst();
    const LevelConfig* level = context.levelConfig;
    const LevelConfig* next = level ? GetConfig::Inst().levelsConfig().GetIDCfg(level->ID + 1) : nullptr;
    // The next level is found by ID: after level 4 only ID 5 will do. Without a current level or
    // such an ID, the button leads home.
    if (!next) return SetHome();
    context.ChooseLevel(*next);
    AdsTest::Inst()->HideBanner();
    context.LeaveFor(context.sceneName);
}

}  // namespace game
