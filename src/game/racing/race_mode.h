#pragma once

#include <string>

// Questions about the race that the play context describes.
namespace game {

struct CarConfig;
struct LevelConfig;

/// The race scenes are numbered from 1.
inline constexpr int kSceneCount = 3;

const CarConfig& RaceCar();
/// The template of that car as it is seen from outside.
std::string ExteriorTemplate(const CarConfig& car = RaceCar());
/// Only in a career level.
const LevelConfig& RaceLevel();

bool IsCareer();
bool IsOnline();
bool IsWorldRoom();
/// A custom or ranked room, whose players start together.
bool IsOnlineMatch();
/// An online match to a finish gate, whose clock counts up.
bool IsOnlineRaceToFinish();
/// An online match for points against the clock.
bool IsOnlineOvertakeMatch();
/// A career level or an online overtake match, where overtakes add time.
bool ClockCountsDown();
bool IsSpeedRun();
/// A speed run or an online speed match: the car drives itself, faster with every overtake.
bool IsSpeedMatch();
bool IsTwoWayRoad();

}  // namespace game
