#include "game/cloud/leaderboard/w_ranking.h"

#include "game/core/helpers/tab_page.h"
#include "game/core/panels/ui_mgr.h"
#include "game/core/user_info.h"
#include "game/ui/frame/w_down_ui.h"

namespace game::inline Kelpra::inline Example {

void W_Ranking::InitUI() {
    settings.push_back({rankingButton, {RankingScroll->object(), Board::kScore, worldRanking}});
    settings.push_back({onlineButton, {onlineScroll->object(), Board::kOnline, onlineRanking}});
    settings.push_back({speedButton, {speedScroll->object(), Board::kSpeed, speedRanking}});
    for (const auto& tab : settings) OnClick(tab.first, [this, button = tab.first] { SetSettingButton(button); });
}

void W_Ranking::OnShow() {
    SetSettingButton(rankingButton);
}

void W_Ranking::SetSettingButton(Handle<Button> button) {
    for (auto& [tabButton, tab] : settings) {
        const bool chosen = tabButton == button;
        ShowTabPage(*tabButton, *tab.window, chosen);
        if (!chosen) continue;

        if (tab.list().childCount() == 0 && !tab.loading) Load(tab);
        WaitingText->setShown(tab.loading);
        FillFooter(tab);
    }
}

void W_Ranking::Load(SettingInfo& tab) {
    Log("Loading the leaderboard by {}", tab.findName());
    tab.loading = true;
    tab.board.Find(WhileAlive([this, &tab](const Answer<std::vector<GameScore>>& answer) {
        if (QueryFailed(answer.error)) return GiveUp();
        Log("The leaderboard by {} has {} rows", tab.findName(), answer.value.size());
        tab.loading = false;
        FillList(tab, answer.value);
        // The footer was filled when the tab was chosen, before the list could find the player's place.
        if (!tab.window->shown()) return;
        WaitingText->setShown(false);
        FillFooter(tab);
    }));
}

void W_Ranking::FillList(SettingInfo& tab, const std::vector<GameScore>& rows) {
    const Board& board = tab.board;
    int place = 0;
    for (const GameScore& row : rows) {
        if (!(row.*board.value)) continue;
        const std::optional<float> seconds = GameScore::SecondsOf(row.*board.time);
        AddScoreItem(tab.list(), {++place, row, std::to_string(*(row.*board.value)), row.*board.car,
                                  seconds ? UserInfo::SecondToDate(*seconds, false) : Board::kNoValue});
        if (row.objectId == UserInfo::objectID()) {
            tab.ranking = place;
            tab.listedBest = row.*board.value;
            tab.listedSeconds = seconds;
        }
    }
}

void W_Ranking::FillFooter(const SettingInfo& tab) {
    RankingText->setText(tab.ranking == 0 ? Board::kNoValue : std::to_string(tab.ranking));
    Name->setPlainText(UserInfo::Inst().userName());
    const int best = store().GetInt(tab.board.valueKey);
    Score->setText(std::to_string(best));
    ShowCar(*UseCarImage, store().GetInt(tab.board.carKey));
    // The store keeps the time in whole seconds and the row to the tenth. Where the list above shows this best, the
    // footer gives its time as the list does; a best that has not reached the board yet has only the stored time.
    const bool listed = tab.listedSeconds && tab.listedBest == best;
    const float seconds = listed ? *tab.listedSeconds : static_cast<float>(store().GetInt(tab.board.timeKey));
    useTime->setText(UserInfo::SecondToDate(seconds, false));
}

void W_Ranking::GiveUp() {
    // The tab bar ignores a tap on the tab that it takes to be open.
    const auto bar = UIMgr::GetPanel<W_DownUI>();
    if (bar && bar->lastButton == bar->ScoreButton) bar->lastButton = nullptr;
    CloseSelf();
}

}  // namespace game::inline Kelpra::inline Example
