/*
 * Fetches the version row named in the settings and reports its version if it is ahead of the
 * running one; a failed fetch never reaches the caller.
 */
#include "game/cloud/version_check.h"

#include "game/cloud/backend.h"
#include "game/cloud/game_version.h"
#include "game/core/settings.h"
#include "game/core/user_info.h"
#include "game/core/version.h"

namespace game {

void CheckVersion(std::function<void(const std::string&)> onNewer) {
    const auto onAnswer = [onNewer = std::move(onNewer)](const Answer<GameVersion>& answer) {
        if (QueryFailed(answer.error)) return;
        const GameVersion& row = answer.value;
        // A row without a version is never newer, so `version` holds a value here.
        row.IsNewerThan(ApplicationVersion()) ? onNewer(*row.version) : LogFetched(row.ToString());
    };
    UserInfo::bmobPlexa()->Get<GameVersion>(GameVersion::TABLENAME, settings().Text("versionRow"), onAnswer);
}

}  // namespace game
