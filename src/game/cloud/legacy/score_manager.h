#pragma once

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/cloud/leaderboard/board.h"
#include "game/core/language/language_text.h"

namespace game {

/// The leaderboards as a sliding window, which W_Ranking has replaced. Its footer shows the player's row on the server
/// rather than the stored bests.
class ScoreManager : public Component {
public:
    enum class RankingType { RANKING, ONLINRANKING, SPEEDMODE };

    /// Of each list. It hangs by its middle, so it is moved down by half of this to show its first row.
    static constexpr float kListHeight = 7600;

    /// By RankingType.
    std::array<Handle<Button>, 3> buttons;
    std::array<Handle<Object>, 3> lists;

    Handle<LanguageText> title, valueHeading;
    Handle<Text> waitingText;

    Handle<Object> footer;
    Handle<Text> ownName, ownValue, ownTime;
    Handle<Image> ownCar;

    void SetRanking(RankingType type);
    void ClickRanking() { Choose(RankingType::RANKING); }
    void ClickOnlineRanking() { Choose(RankingType::ONLINRANKING); }
    void ClickSpeedRanking() { Choose(RankingType::SPEEDMODE); }
    void ClickBack();

protected:
    void OnStart() override { SetRanking(RankingType::RANKING); }

private:
    void Choose(RankingType type);
    void LoadList(RankingType type);
    void FillList(RankingType type, const std::vector<GameScore>& rows);
    void LoadFooter(RankingType type);

    std::array<bool, 3> loading_{};
};

}  // namespace game
