#pragma once

#include "engine/ui/text.h"
#include "game/core/panels/game_panel.h"
#include "game/ui/results/experience_bar.h"

namespace game {
class CarManager;
class LvManager;
class Settlement;
}  // namespace game

namespace game::inline Kelpra::inline Example {

struct W_CompletedData : UIPanelData {
    /// False only for a lost career level.
    bool isCompleted = true;
};

/// The results of a race. When first shown it pays the coins and the experience, keeps new bests and unlocks the next
/// level. What happens over time afterwards is the work of the Jiesuan beside it.
class W_Completed : public GamePanel<W_CompletedData>, public ExperienceBar {
public:
    static constexpr const char* NAME = "W_Completed";

    /// Opens the results of a lost career level.
    static void OpenAsLost();

    Handle<Image> resultImage;
    Handle<Text> resultText, infoText, useTimeText, useDistanceText;
    Handle<Image> carImage;
    /// The race's score beside the best one, and the parent of both.
    Handle<Text> curScoreText, bestScoreText;
    Handle<Object> scores;

    /// The breakdown of the coins, and its optional rows.
    Handle<Object> Rewards, levelReward, firstLevelReward, movieReward;
    Handle<Text> scoreRewardText, levelRewardText, firstLevelRewardText, movieGetText, totalRewardText;

    /// The video that multiplies the earnings, with its factor and its coins.
    Handle<Button> doubleButton;
    Handle<Text> DoubleText, MovieText;

    /// Online: the parent of the table's rows, and what shows while others are still racing.
    Handle<Object> players;
    Handle<Text> countDownText, networkTipText;

    /// The ranked tier. Its children 1 to 3 hold the places of three, four and five stars, which go under `stars`.
    Handle<Object> chengjiuObj, stars;
    Handle<Text> chengjiuText;
    /// How many stars there are, when they outnumber their places.
    Handle<Text> starCountText;

    Handle<Object> expObj;
    Handle<Object> menu;
    Handle<Button> home, restartObj, nextObj, reviewsObj, scoresObj;

    Handle<CarManager> carManager;
    Handle<LvManager> lvManager;
    int totalEarn = 0;
    int movieEarn = 0;
    /// The video has not been used yet, and would pay some coins.
    bool isWatchDouble = true;
    /// The seconds that the others have left to finish.
    bool isCountDown = false;
    float countDown = 5;
    /// The others' countdown has been started, by this player or by another.
    bool isFirst = false;

    /// Pays the video's coins, once.
    void WatchSummaryRewardSuccess();

    /// Announces the cars and features that the stored level has unlocked.
    void GetRewards();

    /// Greys the headline's ribbon.
    void ShowAsLost();

    void SetHome();
    void SetRestart();
    void ClickNext();

protected:
    void InitUI() override;
    void OnShow() override;

private:
    friend class game::Settlement;

    void SummaryInit();
    void ShowOpeningState();
    void OfferMultiple();
    /// Lets the bar of experience start counting, after a moment.
    Routine SetExp();

    bool settled_ = false;
};

}  // namespace game::inline Kelpra::inline Example
