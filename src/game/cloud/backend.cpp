/*
 * Connects the backend client with the server from the settings and this installation's stored
 * secret, and gives query callbacks shared helpers for checking and logging answers.
 */
#include "game/cloud/backend.h"

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "game/core/settings.h"
#include "game/core/user_info.h"

namespace game {
namespace {

std::string InstallationSecret() {
    // Generated once and then kept, so later runs present the same secret. Empty text counts as
    // none.
    if (store().GetText(UserInfo::ROWSECRET).empty()) store().SetText(UserInfo::ROWSECRET, services::NewSecret());
    return store().GetText(UserInfo::ROWSECRET);
}

}  // namespace

Backend::Backend() : BackendClient(host().network(), settings().Text("server"), InstallationSecret()) {}

void Backend::OnCreate() {
    AddServicePump(WhileAlive([this] { Pump(Seconds(host().realTime())); }));
}

bool QueryFailed(const std::optional<std::string>& error) {
    if (error) Log("查询失败, 失败原因为： {}", *error);
    return error.has_value();
}

void LogFetched(std::string_view what) {
    Log("获取的对象为： {}", what);
}

// True means success, the reverse of QueryFailed.
bool LogUpdate(const Answer<services::TableRow>& answer) {
    if (QueryFailed(answer.error)) return false;
    LogFetched(answer.value.updatedAt.value_or(""));
    return true;
}

}  // namespace game
