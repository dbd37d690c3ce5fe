#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/cloud/backend.h"
#include "game/cloud/game_score.h"

namespace game {

/// One of the three leaderboards: where its best, with the car and the time, is in a row and in the store.
struct Board {
    static constexpr int kRows = 50;
    static constexpr const char* kNoValue = "--";

    static const Board kScore, kOnline, kSpeed;

    /// Asks for the best rows, best first. Rows without a value may follow them.
    void Find(services::OnAnswer<std::vector<GameScore>> done) const;

    const char* column;
    std::optional<int> GameScore::*value;
    std::optional<int> GameScore::*car;
    std::optional<std::string> GameScore::*time;
    const char* valueKey;
    const char* carKey;
    const char* timeKey;
};

/// What one line of a leaderboard shows.
struct BoardLine {
    int place;
    const GameScore& player;
    std::string value;
    std::optional<int> car;
    std::string time;
};

/// Adds a copy of "UI/ScoreItem" to the list.
Object& AddScoreItem(Object& list, const BoardLine& line);

/// Makes the image transparent when there is no such car.
void ShowCar(Image& image, std::optional<int> carId);

}  // namespace game
