/*
 * Keeps the login state and play time of a session, and posts results to the handler. Login starts
 * the count through Resume, Stop adds the elapsed span to the total and reports it, and another
 * Resume opens a new span. Configure and Init must come before Login, which reads what both have
 * set.
 */
#include "services/anti_addiction.h"

#include <optional>

#include <fmt/core.h>

#include "engine/core/local.h"
#include "engine/host/host.h"

namespace services {
namespace {

struct Session {
    AntiAddiction::Config config;
    AntiAddiction::ResultHandler onResult;
    bool loggedIn = false;
    double playedSeconds = 0;
    // When the current span began; none while time is not counting.
    std::optional<double> playingSince;
};

Session& session() {
    return engine::Local<Session>();
}

void Report(AntiAddiction::Result result, std::string message) {
    if (!session().onResult) return;
    // The task holds its own copy of the handler, so a later Init does not redirect this result.
    engine::PostToMainThread([onResult = session().onResult, result, message] { onResult(result, message); });
}

}  // namespace

void AntiAddiction::Configure(const Config& config) {
    session().config = config;
}

void AntiAddiction::Init(ResultHandler onResult) {
    session().onResult = std::move(onResult);
}

void AntiAddiction::Login(const std::string& userId, int userType) {
    Session& current = session();
    current.loggedIn = current.onResult && !(current.config.realName && userId.empty());
    Report(current.loggedIn ? kLoggedIn : kLoginRefused, fmt::format("user type {}", userType));
    Resume();
}

void AntiAddiction::Resume() {
    Session& current = session();
    // The last test keeps a repeated Resume from moving the start and losing the time already
    // running.
    if (!current.loggedIn || !current.config.playTimeLimit || current.playingSince) return;
    current.playingSince = engine::host().realTime();
}

void AntiAddiction::Stop() {
    Session& current = session();
    if (!current.playingSince) return;
    // The total carries over: spans of 60 s and 30 s report 60, then 90.
    current.playedSeconds += engine::host().realTime() - *current.playingSince;
    current.playingSince.reset();
    Report(kStopped, fmt::format("played {:.0f} s", current.playedSeconds));
}

}  // namespace services
