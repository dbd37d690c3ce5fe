#include "game/cloud/player_row.h"

#include "engine/core/log.h"
#include "game/cloud/backend.h"
#include "game/core/user_info.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/results/personal_bests.h"

namespace game {
namespace {

namespace backend = protocol::backend;

void RefreshTopBar() {
    if (MainUIManager::inst) MainUIManager::inst->SetTopUI();
}

}  // namespace

bool IsRowRefused(const std::optional<std::string>& error, const std::string& rowId) {
    return error && !rowId.empty() &&
           (*error == backend::kObjectNotFound + rowId || *error == backend::kRowOfAnotherInstallation);
}

void CreatePlayerRow(GameScore record) {
    record.score = record.chengjiu = record.xing = 0;
    UserInfo::bmobPlexa()->Create(GameScore::TABLENAME, record, [](const Answer<services::TableRow>& answer) {
        if (answer.error) return Log("保存失败, 失败原因为： {}", *answer.error);
        Log("保存成功, @{}", answer.value.createdAt.value_or(""));
        UserInfo::setObjectID(answer.value.objectId.value_or(""));
        // What the new row holds.
        UserInfo::Inst().setAchievement(0);
        UserInfo::Inst().setStar(0);
        RefreshTopBar();
        // Bests made before there was a row, or held by a row that the server refused, go to this one.
        SendPendingBests();
    });
}

void RemakePlayerRow(const std::string& refusedRowId) {
    if (refusedRowId.empty() || store().GetText(UserInfo::OBJECTID) != refusedRowId) return;
    LogWarning("the server refuses the row {}, so the player gets a new one", refusedRowId);
    UserInfo::setObjectID("");
    RefreshTopBar();
    // The old row's bests are lost with it, and the player's own are still in the store.
    KeepStoredBestsPending();
    GameScore record;
    record.playerName = UserInfo::Inst().userName();
    if (!record.playerName->empty()) CreatePlayerRow(record);
}

}  // namespace game
