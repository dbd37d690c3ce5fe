/*
 * Gathers logged exceptions and asserts, and the cause of a terminating program, in one list
 * without duplicates. A new entry is reported through AppLogger at once, and popCrash hands
 * entries out in order of arrival. listLock guards the list and its read position.
 */
#include "game/ads/crash_handler.h"

#include <cstdlib>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "game/ads/app_logger.h"
#include "services/reporting/logger.h"

namespace game {
namespace {

std::mutex listLock;
std::vector<crash_struct> crash;
// Popped entries stay in the list, so a later repeat is still recognised and counted.
std::size_t popIndex = 0;

std::terminate_handler previousTerminate = nullptr;

void OnLogMessage(engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Exception) CrashHandler::AddCrash("Exception", std::string(text), "");
    if (level == engine::LogLevel::Assert) CrashHandler::AddCrash("Assert", std::string(text), "");
}

std::string UnhandledReason() {
    try {
        // Rethrowing is how the exception's type is recovered, so that its message can be read.
        if (std::current_exception()) throw;
        return "terminated";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

[[noreturn]] void OnUnhandledException() {
    CrashHandler::AddCrash("UnHandled", UnhandledReason(), "");
    services::Logger::Flush();
    if (previousTerminate) previousTerminate();
    std::abort();
}

}  // namespace

void CrashHandler::Init() {
    // The static runs this once. A second set_terminate would return OnUnhandledException itself
    // as the previous handler, and it would then call itself without end.
    [[maybe_unused]] static const engine::LogListener listener = [] {
        previousTerminate = std::set_terminate(OnUnhandledException);
        return engine::LogListener(OnLogMessage);
    }();
}

void CrashHandler::AddCrash(const std::string& type, const std::string& reason, const std::string& stack) {
    std::scoped_lock lock(listLock);
    for (crash_struct& known : crash) {
        // The type is not compared: the same reason and stack under another type only raises the
        // count.
        if (known.reason == reason && known.stack == stack) {
            ++known.count;
            return;
        }
    }
    crash.emplace_back(type, reason, stack);
    AppLogger::onError(type, fmt::format("{0}\n{1}\nBinary Image:\n", reason, stack));
}

crash_struct CrashHandler::popCrash() {
    std::scoped_lock lock(listLock);
    return popIndex < crash.size() ? crash[popIndex++] : crash_struct();
}

}  // namespace game
