/*
 * Checks that crashes reach the log file on disk, both when the process is dying and when several
 * threads raise them at once. The tests raise crashes through the engine's log, through
 * CrashHandler and through std::terminate, then read the reports back from the host's data folder.
 */
#include "game/ads/crash_handler.h"

#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/native/thread_worker.h"
#include "engine/core/log.h"
#include "game/ads/app_logger.h"
#include "services/reporting/logger.h"
#include "threads/bare_host.h"

namespace game {
namespace {

using engine::LogLevel;
using testing::ElementsAre;

std::vector<std::string> ReportedErrors(engine::Host& host) {
    std::vector<std::string> errors;
    // A file that does not exist reads as no errors.
    std::istringstream lines(host.data().Read("logger.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry["call"] == "onError") errors.push_back(entry.value("type", "") + ": " + entry.value("msg", ""));
    }
    return errors;
}

TEST(CrashHandlerDeathTest, AnUnhandledExceptionIsOnDiskBeforeTheProcessDies) {
    support::BareHost host;
    const auto crash = [&host]() noexcept {
        // Nothing runs this queue, so a report left to a queued task would never be written.
        engine::TaskQueue neverRun;
        const auto logger = services::Logger::init(host, neverRun, "key", nullptr);
        AppLogger::enableCrashReport();
        try {
            throw std::runtime_error("boom");
        } catch (...) {
            // Called inside the handler, while the exception is still the current one and its
            // message can be had.
            std::terminate();
        }
    };
    // The crash happens in a child process; the folder belongs to the parent, which reads what the
    // child left there.
    EXPECT_DEATH(crash(), "");
    EXPECT_THAT(ReportedErrors(host), ElementsAre("UnHandled: boom\n\nBinary Image:\n"));
}

TEST(CrashHandler, ReportsEachDistinctCrashOnceWhateverThreadsRaiseIt) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 200;
    support::BareHost host;
    app::ThreadWorker worker;
    auto logger = services::Logger::init(host, worker, "key", nullptr);

    engine::WriteLog(LogLevel::Exception, "before it is switched on");
    AppLogger::enableCrashReport();
    // The second call must change nothing: a second listener would raise the counts below.
    AppLogger::enableCrashReport();
    engine::WriteLog(LogLevel::Error, "a mere error");
    // Logged before the threads start, so the report carries Assert, though the threads repeat the
    // text as exceptions.
    engine::WriteLog(LogLevel::Assert, "logged");

    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([] {
            for (int round = 0; round < kRounds; ++round) {
                CrashHandler::AddCrash("UnHandled", "direct", "stack");
                engine::WriteLog(LogLevel::Exception, "logged");
            }
        });
    }
    for (int round = 0; round < kRounds; ++round) AppLogger::onEvent("meanwhile");
    // Destroying a jthread joins it, so every crash has been raised before the logger goes.
    threads.clear();
    logger.reset();

    EXPECT_THAT(ReportedErrors(host),
                ElementsAre("Assert: logged\n\nBinary Image:\n", "UnHandled: direct\nstack\nBinary Image:\n"));
    // "logged" was raised 1 + 4 * 200 = 801 times; without the one reported, 800 remain. "direct"
    // was raised 800 times, which leaves 799.
    EXPECT_EQ(CrashHandler::popCrash().count, kThreads * kRounds);
    EXPECT_EQ(CrashHandler::popCrash().count, kThreads * kRounds - 1);
    EXPECT_EQ(CrashHandler::popCrash().type, "");
}

}  // namespace
}  // namespace game
