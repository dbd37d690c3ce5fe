#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/cloud/leaderboard/board.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_RankingData : UIPanelData {};

/// The three leaderboards, each fetched when its tab is first chosen, over a footer with the player's own best.
class W_Ranking : public GamePanel<W_RankingData> {
public:
    static constexpr const char* NAME = "W_Ranking";

    /// One tab.
    struct SettingInfo {
        Handle<Object> window;
        const Board& board;
        int ranking;  ///< The player's place; 0 until it is known.
        bool loading = false;
        /// The best and its time in the player's own line, once the list has come and shown them.
        std::optional<int> listedBest;
        std::optional<float> listedSeconds;

        const char* findName() const { return board.column; }
        Object& list() const { return window->child(0); }
    };

    /// The places that the tabs start with.
    int worldRanking = 0, onlineRanking = 0, speedRanking = 0;

    Handle<Button> rankingButton, onlineButton, speedButton;
    Handle<ScrollView> RankingScroll, onlineScroll, speedScroll;
    Handle<Text> WaitingText;

    // The footer.
    Handle<Text> RankingText, Name, Score, useTime;
    Handle<Image> UseCarImage;

    void SetSettingButton(Handle<Button> button);

protected:
    void InitUI() override;
    void OnShow() override;

private:
    void Load(SettingInfo& tab);
    void FillList(SettingInfo& tab, const std::vector<GameScore>& rows);
    void FillFooter(const SettingInfo& tab);
    void GiveUp();

    std::vector<std::pair<Handle<Button>, SettingInfo>> settings;  // Never changed after InitUI: callbacks refer to it.
};

}  // namespace game::inline Kelpra::inline Example
