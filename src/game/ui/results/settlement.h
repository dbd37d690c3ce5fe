#pragma once

#include "game/core/language/language_text_enum.h"
#include "game/ui/results/w_completed.h"

namespace game {

class LoadingManager;
class MatchUIManger;
enum class BonusSource;
struct RaceRecord;

/// Turns the race that has just ended into coins, experience, bests and progress, reports it, and writes the figures
/// on the results panel.
class Settlement {
public:
    explicit Settlement(W_Completed& panel);

    void Run();

private:
    void SettleFreeRun(TextKey modeName, const std::string& stage);
    void SettleSpeed();
    void SettleOnlineRace();
    void SettleWorldPlacing();
    void SettleCareerLevel();
    /// Returns the coins that winning adds.
    std::int64_t WinCareerLevel();
    void LoseCareerLevel();
    void GrantExperience(int points);
    void Pay(std::int64_t coins, BonusSource source);
    void SettleScore();
    void DecideOnInterstitial();
    RaceRecord record() const;

    W_Completed& panel_;
    LoadingManager& context_;
    MatchUIManger& race_;
    const int score_;
};

}  // namespace game
