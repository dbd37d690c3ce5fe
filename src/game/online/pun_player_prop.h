#pragma once

#include <optional>
#include <string_view>

#include "services/multiplayer/room.h"

namespace game {

/// Every key that players and rooms share, with one typed set and get for each.
///
/// The values come from other people's devices. A get gives the default for a value that is absent, of another type
/// or out of range, so what it returns is safe to index and name things with.
class PunPlayerProp {
public:
    PunPlayerProp() = delete;

    static constexpr std::string_view PlayerCarIDProp = "carID";
    static constexpr std::string_view PlayerScoreProp = "score";
    static constexpr std::string_view PlayerIsOVerProp = "isOver";
    static constexpr std::string_view PlayerTimeProp = "time";
    static constexpr std::string_view PlayerDistanceProp = "distance";
    static constexpr std::string_view PlayerIsStartProp = "isStart";
    static constexpr std::string_view PlayerIsReadyProp = "isready";
    static constexpr std::string_view PlayerSpeedProp = "speed";
    static constexpr std::string_view PlayerIsFinishProp = "isFinish";

    static constexpr std::string_view RoomAICount = "RoomAICount";
    static constexpr std::string_view SceneID = "SceneID";
    static constexpr std::string_view NetworkMode = "NetworkMode";
    static constexpr std::string_view IsNixing = "IsNixing";
    static constexpr std::string_view IsFirstIn = "IsFirstIn";

    /// The two columns of the random join's filter: the match type again, and 1 for a ranked room.
    static constexpr std::string_view kModeColumn = "C0";
    static constexpr std::string_view kRankedColumn = "C1";

    static constexpr int kMatchTypeCount = 3;

    /// No honest time, distance, speed or score comes near this, and sums of such numbers still fit an int.
    static constexpr float kLargestNumber = 1e8f;

    static void SetScore(services::Player& player, int newScore);
    static int GetScore(const services::Player& player);
    static void AddScore(services::Player& player, int scoreToAddToCurrent);

    /// The player has reached the results.
    static void SetIsOver(services::Player& player, bool isOver);
    static bool GetIsOver(const services::Player& player);

    /// The race clock in seconds; in an overtake match, once the player is at the results, the race's running time.
    static void SetTime(services::Player& player, float time);
    static float GetTime(const services::Player& player);

    /// The player's race scene has started. Both write a log line.
    static void SetIsStart(services::Player& player, bool isStart);
    static bool GetIsStart(const services::Player& player);

    static void SetIsReady(services::Player& player, bool isReady);
    static bool GetIsReady(const services::Player& player);

    /// In world units of the distance marker.
    static void SetDistance(services::Player& player, float newDistance);
    static float GetDistance(const services::Player& player);

    /// The ID of a row of the car table; 1 by default.
    static void SetCarID(services::Player& player, int carID);
    static int GetCarID(const services::Player& player);

    /// In km/h.
    static void SetSpeed(services::Player& player, float speed);
    static float GetSpeed(const services::Player& player);

    /// The player has crossed the finish line.
    static void SetIsFinish(services::Player& player, bool isFinish);
    static bool GetIsFinish(const services::Player& player);

    static void SetRoomAICount(services::Room& room, int aiCount);
    static int GetRoomAICount(const services::Room& room);

    /// 1 to 3; 1 by default.
    static void SetScenID(services::Room& room, int sceneID);
    static int GetScenID(const services::Room& room);

    /// One of the three match types as a number; 0 by default.
    static void SetNetworkMode(services::Room& room, int networkMode);
    static int GetNetworkMode(const services::Room& room);

    /// The race runs on the two-way road.
    static void SetDirect(services::Room& room, bool direct);
    static bool GetDirect(const services::Room& room);

    /// A first finisher has started the others' countdown.
    static void SetIsFirstIn(services::Room& room, bool isFirstIn);
    static bool GetIsFirstIn(const services::Room& room);

    /// The same checked values from the properties of a listed room; none in place of the default.
    static std::optional<int> FindScenID(const services::PropertyTable& room);
    static std::optional<int> FindNetworkMode(const services::PropertyTable& room);
};

}  // namespace game
