#pragma once

#include "engine/ui/text.h"
#include "game/online/legacy/solo_summary.h"

namespace game {

/// The results of a race in the world room: the score, the time and the best score. They pay nothing. They are no
/// panel, but lie under the race's interface until a scene is loaded.
class NetworkJiesuan : public Component {
public:
    static constexpr const char* kTemplate = "UI/WorldJiesuan";

    /// Places the world results under the race's interface.
    static void Open();

    // Set by the template.
    Handle<Text> curScoreText, useTimeText, bestScoreText;
    Handle<Object> reviewsObj, scoresObj;
    SoloSummary solo;

    /// Leaves the room for the menu.
    void SetHome();

    // For the buttons of a single-player summary.
    void SetRestart();
    void ClickNext();
    void ClickReviews() {}
    void ClickScore() {}

private:
    void OnStart() override;
    void OnFrame() override { solo.CountExperience(); }
};

}  // namespace game
