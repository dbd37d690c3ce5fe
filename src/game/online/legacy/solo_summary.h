#pragma once

#include "game/core/game_inst.h"
#include "game/ui/results/experience_bar.h"

namespace game {

class LvManager;

/// What the world results would add after a single-player race: its coins, and a career level's experience. Those
/// races now end in the results panel, so nothing shows it.
struct SoloSummary : ExperienceBar {
    static constexpr int kTopLevel = 9;

    // Set by the template.
    Handle<Text> earnedText;
    Handle<Object> menu, nextObj;
    Handle<LvManager> lvManager;
    bool isCompleted = true;

    void Settle(int score);

    /// One frame of the count, with a pop-up for each new level.
    void CountExperience();

private:
    void GrantExperience(int points);
    void LevelUp();

    float expTimes = 0;
};

}  // namespace game
