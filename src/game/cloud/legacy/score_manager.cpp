/*
 * Runs a window of three leaderboards that share one title, one waiting text and one footer.
 * Choosing a tab shows its list, fetches the rows if the list is still empty, and asks for the
 * player's own row anew for the footer. Answers arrive later through WhileAlive, each carrying the
 * type it was asked for.
 */
#include "game/cloud/legacy/score_manager.h"

#include "game/core/helpers/ui_ani_tween.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"

namespace game {
namespace {

using RankingType = ScoreManager::RankingType;

// In the order of RankingType, whose values index this as well as the lists, the buttons and the
// loading flags.
constexpr TextKey kTitles[] = {TextKey::leaderboards, TextKey::onlineleaderboards, TextKey::speedModeRanking};

std::size_t IndexOf(RankingType type) {
    return static_cast<std::size_t>(type);
}

const Board& BoardOf(RankingType type) {
    // The array is a temporary, but it holds pointers to the static boards, so the reference stays
    // valid.
    return *std::array{&Board::kScore, &Board::kOnline, &Board::kSpeed}[IndexOf(type)];
}

std::string ValueText(RankingType type, const GameScore& row) {
    const std::optional<int>& value = row.*BoardOf(type).value;
    if (!value) return Board::kNoValue;
    return std::to_string(*value) + (type == RankingType::SPEEDMODE ? "km/h" : "");
}

std::string TimeText(RankingType type, const GameScore& row) {
    const std::optional<std::string>& time = row.*BoardOf(type).time;
    // The column's own text is shown once it parses as a time: "83.25" becomes "83.25s". The
    // online board shows no times.
    return type != RankingType::ONLINRANKING && GameScore::SecondsOf(time) ? *time + "s" : Board::kNoValue;
}

}  // namespace

void ScoreManager::Choose(RankingType type) {
    SoundManager::Click();
    SetRanking(type);
}

void ScoreManager::SetRanking(RankingType type) {
    const std::size_t chosen = IndexOf(type);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // The chosen tab's button is disabled, so it cannot be tapped again while open.
        buttons[i]->setInteractable(i != chosen);
        lists[i]->setShown(i == chosen);
    }
    title->SetLanguage(kTitles[chosen]);
    valueHeading->SetLanguage(type == RankingType::SPEEDMODE ? TextKey::maxSpeed : TextKey::score);
    // The flag keeps a list from being asked for twice while its rows are on their way. A list
    // that came back empty is asked for again at the next choice.
    if (lists[chosen]->childCount() == 0 && !loading_[chosen]) LoadList(type);
    LoadFooter(type);
}

void ScoreManager::ClickBack() {
    SoundManager::Click();
    object().Get<UIAniTween>()->DestroyWindow();
}

void ScoreManager::LoadList(RankingType type) {
    loading_[IndexOf(type)] = true;
    waitingText->setShown(true);
    BoardOf(type).Find(WhileAlive([this, type](const Answer<std::vector<GameScore>>& answer) {
        // A failed fetch closes the whole window, so the loading flag need not be reset here.
        if (QueryFailed(answer.error)) return object().Destroy();
        loading_[IndexOf(type)] = false;
        FillList(type, answer.value);
        waitingText->setShown(false);
    }));
    // Takes the first list's x, and moves the middle down by half the height, to y = -3800.
    UiRect::Of(*lists[IndexOf(type)])
        .setAnchoredPosition({UiRect::Of(*lists[0]).anchoredPosition().x, -kListHeight / 2});
}

void ScoreManager::FillList(RankingType type, const std::vector<GameScore>& rows) {
    int place = 0;
    for (const GameScore& row : rows) {
        if (type == RankingType::ONLINRANKING && !row.onlineScore) continue;
        // Rows come best first, so nothing after the first one without a speed needs a line.
        // Skipped rows take no place number, as `place` rises only when a line is added.
        if (type == RankingType::SPEEDMODE && !row.speedScore) break;
        const std::optional<int> car = type == RankingType::SPEEDMODE ? row.speedUseCar : row.useCar;
        AddScoreItem(*lists[IndexOf(type)], {++place, row, ValueText(type, row), car, TimeText(type, row)});
    }
}

void ScoreManager::LoadFooter(RankingType type) {
    const std::string rowId = store().GetText(UserInfo::OBJECTID);
    footer->setShown(!rowId.empty());
    // Without a row id there is nothing to ask for, and the footer stays hidden.
    if (rowId.empty()) return;
    const auto onAnswer = [this, type](const Answer<GameScore>& answer) {
        if (QueryFailed(answer.error)) return;
        const GameScore& row = answer.value;
        ownName->setPlainText(row.playerName.value_or(""));
        ownValue->setText(ValueText(type, row));
        ShowCar(*ownCar, row.*BoardOf(type).car);
        ownTime->setText(TimeText(type, row));
    };
    UserInfo::bmobPlexa()->Get<GameScore>(GameScore::TABLENAME, rowId, WhileAlive(onAnswer));
}

}  // namespace game
