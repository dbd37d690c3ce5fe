#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/game_inst.h"
#include "services/backend/backend_client.h"

namespace game {

using services::Answer;

/// The client of the server in the settings, pumped at the start of every frame. The one on the play context, which
/// UserInfo::bmobPlexa() finds, outlives panels and scenes: wrap a callback that touches either in WhileAlive.
class Backend : public Component, public services::BackendClient {
public:
    Backend();

protected:
    void OnCreate() override;
};

/// Whether a find, get or update has failed; if so the error is logged.
bool QueryFailed(const std::optional<std::string>& error);

/// Logs what a successful call has brought.
void LogFetched(std::string_view what);

/// Logs how an update has ended, and returns whether it succeeded.
bool LogUpdate(const Answer<services::TableRow>& answer);

}  // namespace game
