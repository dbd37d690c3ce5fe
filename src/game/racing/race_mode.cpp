/*
 * Answers what kind of race this is from the LoadingManager's context. Nothing is cached, so a
 * change of context shows in the next call. Callers need a car, and in career a level, to be
 * chosen first, or the getters throw.
 */
#include "game/racing/race_mode.h"

#include "game/core/loading_manager.h"

namespace game {
namespace {

LoadingManager& Context() {
    return *LoadingManager::Inst();
}

}  // namespace

const CarConfig& RaceCar() {
    const CarConfig* car = Context().carConfig();
    if (!car) throw std::logic_error("a race needs a car");
    return *car;
}

std::string ExteriorTemplate(const CarConfig& car) {
    return "Photon_MyCars/Photon_" + car.model;
}

const LevelConfig& RaceLevel() {
    const LevelConfig* level = Context().levelConfig;
    if (!level) throw std::logic_error("a career race needs a level");
    return *level;
}

bool IsCareer() {
    return Context().gameMode == GAMEMODE::CAREER;
}

bool IsOnline() {
    return Context().gameMode == GAMEMODE::NETWORK;
}

bool IsWorldRoom() {
    return Context().inWorldRoom();
}

bool IsOnlineMatch() {
    // A world room is online but not a match, so it fails this test and those built on it.
    return IsOnline() && !IsWorldRoom();
}

bool IsOnlineRaceToFinish() {
    const NetworkMode mode = Context().networkMode;
    // The network mode counts only within an online match; a value left in the context offline has
    // no effect.
    return IsOnlineMatch() && (mode == NetworkMode::RACINGNETWORK || mode == NetworkMode::SPEEDNETWORK);
}

bool IsOnlineOvertakeMatch() {
    return IsOnlineMatch() && Context().networkMode == NetworkMode::OVERTAKENETWORK;
}

bool ClockCountsDown() {
    return IsCareer() || IsOnlineOvertakeMatch();
}

bool IsSpeedRun() {
    return Context().gameMode == GAMEMODE::SPEED;
}

bool IsSpeedMatch() {
    // Covers the offline run and the online match; the latter also passes IsOnlineRaceToFinish().
    return IsSpeedRun() || (IsOnlineMatch() && Context().networkMode == NetworkMode::SPEEDNETWORK);
}

bool IsTwoWayRoad() {
    // In career the level decides and `isNixing` is ignored.
    return IsCareer() ? RaceLevel().direction == 1 : Context().isNixing;
}

}  // namespace game
