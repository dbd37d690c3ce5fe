/*
 * Adapts a race scene to the mode held by the LoadingManager. SetUpMatch() first completes the
 * context, then takes the career, online or plain run path; online splits again into world room
 * and match. The paths choose the match type, destroy or hide pieces of the HUD, name the goal and
 * report the stage, and they join again to report the car.
 */
#include "game/racing/flow/match_setup.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/ads/analytics.h"
#include "game/ads/app_logger.h"
#include "game/core/config/get_config.h"
#include "game/core/language/language_text.h"
#include "game/core/loading_manager.h"
#include "game/online/race/network_view.h"
#include "game/online/race/pun_match_manager.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/race_mode.h"
#include "game/racing/rules/time_match.h"

namespace game {

using MatchType = MatchUIManger::MatchType;

namespace {

/// A race scene that was started directly, without the menus, is an endless run.
void CompleteContext(LoadingManager& context) {
    context.sceneName = currentScene();
    // Without this change, RaceLevel() would throw for a career race that has no level.
    if (context.gameMode == GAMEMODE::CAREER && !context.levelConfig) context.gameMode = GAMEMODE::ENDLESS;
}

// Speed on a one-way road gives "SPEED_ONEWAY".
std::string OnThisRoad(const std::string& mode) {
    return mode + (IsTwoWayRoad() ? "_TWOWAY" : "_ONEWAY");
}

// The three services can get different names for one stage. An empty `analyticsId` skips the
// analytics event, as for a career level, which is reported through StartLevel() instead.
void ReportStage(const std::string& stage, const std::string& eventStage, const std::string& analyticsId) {
    AppLogger::onSubStart(stage);
    AppLogger::onEvent(RaceCar().name, eventStage);
    if (!analyticsId.empty()) Analytics::Event(analyticsId, RaceCar().name);
}

void ReportStage(const std::string& stage) {
    ReportStage(stage, stage, stage);
}

void NameGoal(const MatchUIManger& race, LanguageTextEnum key) {
    race.timeMatch->Get<TimeMatch>()->matchTip->SetLanguage(key);
}

void DriveBySpeedRules(MatchUIManger& race) {
    // Online, this replaces the NETWORK type set earlier, so a speed match is not found by testing
    // for NETWORK.
    race.curMatchType = MatchType::SPEED;
    for (const auto& pedal : race.controlButtons) pedal->setShown(false);
}

void SetUpRun(MatchUIManger& race) {
    // The clock panel goes too, which is why setTimes() and YieldGameModeTip() test their handles
    // before use.
    for (const auto& piece : {race.NetworkUI, race.timeObj, race.gameModeTip, race.timeMatch}) piece->Destroy();
    if (IsSpeedRun()) DriveBySpeedRules(race);
    ReportStage(OnThisRoad(IsSpeedRun() ? "SPEED" : "ENDLESS"));
}

void SetUpCareerLevel(MatchUIManger& race) {
    const LevelConfig& level = RaceLevel();
    race.NetworkUI->Destroy();
    race.addTimeTip->setText(fmt::format("+{}s", level.addTime));

    const auto aimFor = [&](MatchType type, LanguageTextEnum goal) {
        race.curMatchType = type;
        NameGoal(race, goal);
    };
    // Any other number leaves the match type and the goal's text as they were.
    if (level.matchType == 1) aimFor(MatchType::TIME, LanguageTextEnum::progress);
    if (level.matchType == 2) aimFor(MatchType::OVERTAKE, LanguageTextEnum::overtakesLeft);
    if (level.matchType == 3) aimFor(MatchType::DISTANCE, LanguageTextEnum::distanceLeft);

    const std::string stage = std::to_string(level.ID);
    ReportStage(stage, stage, "");
    Analytics::StartLevel(stage);
}

/// The other players see this car; its owner sees the driving model's own.
void CreateNetworkedCar(MatchUIManger& race) {
    race.sceneCar = NetworkInstantiate(ExteriorTemplate(), MyCar::Inst()->object().position());
    for (const auto& part : race.sceneCar->children()) part->setShown(false);
    // The collider stays only in the world room. A car without one is left alone.
    if (const auto collider = race.sceneCar->Get<BoxCollider>(); collider && !IsWorldRoom()) collider->Destroy();
}

void SetUpWorldRoom(MatchUIManger& race) {
    // The clock panel is kept here, because its digits show the distance driven in a world room.
    for (const auto& piece : {race.timeMatch, race.gameModeTip, CarManager::Inst()->groundManager}) piece->Destroy();
    ReportStage("NETWORK_WORLD");
}

void SetUpOnlineMatch(MatchUIManger& race) {
    race.pauseButton->setShown(false);
    if (LoadingManager::Inst()->roomtype == RoomType::RANKING) {
        ReportStage("NETWORK_RANKING");
    } else {
        ReportStage("NETWORK_DEFAULT", "NETWORK_DEFAULTONEWAY", "NETWORK_DEFAULTONEWAY");
    }

    if (IsOnlineOvertakeMatch()) {
        NameGoal(race, LanguageTextEnum::moreScore);
    } else {
        NameGoal(race, LanguageTextEnum::firstFinish);
        // The clock does not count down in a race to the finish, so its label is changed to match.
        race.timeText->object().Get<LanguageText>()->SetLanguage(LanguageTextEnum::time);
    }
    // A speed match is also a race to the finish, so it has already got its goal and label above.
    // It reports a second stage after the room's: on a one-way road the logger gets "SPEED_ONEWAY"
    // and analytics "NETWORK_SPEED_ONEWAY".
    if (IsSpeedMatch()) {
        DriveBySpeedRules(race);
        ReportStage(OnThisRoad("SPEED"), OnThisRoad("SPEED"), OnThisRoad("NETWORK_SPEED"));
    }
}

}  // namespace

void SetUpMatch(MatchUIManger& race) {
    // This has to come first, because the mode tests below read the context it may change.
    CompleteContext(*LoadingManager::Inst());
    if (IsCareer()) {
        SetUpCareerLevel(race);
    } else if (IsOnline()) {
        race.curMatchType = MatchType::NETWORK;
        race.object().Add<PunMatchManager>();
        CreateNetworkedCar(race);
        if (IsWorldRoom()) {
            SetUpWorldRoom(race);
        } else {
            SetUpOnlineMatch(race);
        }
    } else {
        SetUpRun(race);
    }
    AppLogger::onEvent(RaceCar().name);
    Analytics::Event(RaceCar().name);
}

}  // namespace game
