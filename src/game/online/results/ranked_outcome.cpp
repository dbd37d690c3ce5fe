#include "game/online/results/ranked_outcome.h"

#include <utility>
#include <vector>

#include "engine/core/local.h"
#include "engine/core/log.h"
#include "game/cloud/backend.h"
#include "game/cloud/game_score.h"
#include "game/cloud/player_row.h"
#include "game/core/user_info.h"
#include "game/ui/frame/main_ui_manager.h"

namespace game {
namespace {

/// The values of RANKEDRESULT.
enum Result {
    kNone = 0,
    kLost = 1,
    kWon = 2,
    kMoved = 3,  ///< RANKEDTIER and RANKEDSTAR wait to reach the row.
};

/// One application at a time, or two could each work out a move from the same row.
struct Application {
    bool busy = false;
    std::vector<RankedOutcome::OnEnd> waiting;
};

Application& application() {
    return Local<Application>();
}

Result StoredResult() {
    const int result = store().GetInt(UserInfo::RANKEDRESULT);
    return result >= kLost && result <= kMoved ? Result(result) : kNone;
}

std::string RowId() {
    return store().GetText(UserInfo::OBJECTID);
}

void KeepStanding(Standing standing) {
    UserInfo::Inst().setAchievement(standing.tier);
    UserInfo::Inst().setStar(standing.stars);
}

void End() {
    std::vector<RankedOutcome::OnEnd> waiting = std::exchange(application().waiting, {});
    application().busy = false;
    for (const RankedOutcome::OnEnd& onEnd : waiting) {
        if (onEnd) onEnd();
    }
}

/// Ends the wait when the server will never take the result, since it refuses the row, and gives the player a new
/// row, from which ranked races start again.
void EndAfterFailure(const std::optional<std::string>& error, const std::string& rowId) {
    if (IsRowRefused(error, rowId)) {
        Log("the ranked result is dropped, since the server refuses the row {}", rowId);
        store().SetInt(UserInfo::RANKEDRESULT, kNone);
        store().Flush();
        RemakePlayerRow(rowId);
    }
    End();
}

void Write(Standing after) {
    GameScore moved;
    moved.chengjiu = after.tier;
    moved.xing = after.stars;
    UserInfo::bmobPlexa()->Update(GameScore::TABLENAME, RowId(), moved, [after, rowId = RowId()](const auto& answer) {
        if (!LogUpdate(answer)) return EndAfterFailure(answer.error, rowId);
        store().SetInt(UserInfo::RANKEDRESULT, kNone);
        KeepStanding(after);
        store().Flush();
        if (MainUIManager::inst) MainUIManager::inst->SetTopUI();
        End();
    });
}

/// Keeps the move only once it is on disk. The update may leave at once, and a kill after it had landed would
/// otherwise move the row again from the result on disk.
bool SaveMove(Standing after) {
    const int keys[] = {StoredResult(), store().GetInt(UserInfo::RANKEDTIER), store().GetInt(UserInfo::RANKEDSTAR)};
    store().SetInt(UserInfo::RANKEDRESULT, kMoved);
    store().SetInt(UserInfo::RANKEDTIER, after.tier);
    store().SetInt(UserInfo::RANKEDSTAR, after.stars);
    if (store().Save()) return true;
    // So the next try works the move out again, and saves it before it sends it.
    store().SetInt(UserInfo::RANKEDRESULT, keys[0]);
    store().SetInt(UserInfo::RANKEDTIER, keys[1]);
    store().SetInt(UserInfo::RANKEDSTAR, keys[2]);
    return false;
}

void Move(RankedOutcome::OnMoved onMoved) {
    const auto onRow = [onMoved = std::move(onMoved), rowId = RowId()](const Answer<GameScore>& row) {
        if (QueryFailed(row.error)) return EndAfterFailure(row.error, rowId);
        LogFetched(row.value.ToString());
        const Standing before{row.value.tier(), row.value.stars()};
        const Standing after = AfterMatch(before, StoredResult() == kWon);
        KeepStanding(before);
        if (!SaveMove(after)) return End();
        if (onMoved) onMoved(before, after);
        Write(after);
    };
    UserInfo::bmobPlexa()->Get<GameScore>(GameScore::TABLENAME, RowId(), onRow);
}

void Start(RankedOutcome::OnMoved onMoved, RankedOutcome::OnEnd onEnd) {
    application().waiting.push_back(std::move(onEnd));
    if (std::exchange(application().busy, true)) return;

    const Result result = StoredResult();
    if (result == kNone || RowId().empty()) return End();
    if (result == kMoved) {
        return Write({store().GetInt(UserInfo::RANKEDTIER), store().GetInt(UserInfo::RANKEDSTAR)});
    }
    Move(std::move(onMoved));
}

void SaveResult(Result result) {
    store().SetInt(UserInfo::RANKEDRESULT, result);
    store().Save();
}

}  // namespace

void RankedOutcome::Begin() {
    SaveResult(kLost);
}

bool RankedOutcome::IsPending() {
    return StoredResult() != kNone;
}

void RankedOutcome::Settle(bool won, OnMoved onMoved, OnEnd onEnd) {
    // A move already worked out is the one to send.
    if (StoredResult() != kMoved) SaveResult(won ? kWon : kLost);
    Start(std::move(onMoved), std::move(onEnd));
}

void RankedOutcome::Apply(OnEnd onEnd) {
    Start({}, std::move(onEnd));
}

}  // namespace game
