#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/reporting/journal.h"

// The logging library. This stand-in appends each call to logger.jsonl in the data folder and sends nothing.

namespace services {

/// The running library. There is one at a time; calls made while there is none are dropped.
class Logger {
public:
    /// The host and the worker must outlive the result. The key is never written down.
    static std::unique_ptr<Logger> init(engine::Host& host, engine::Worker& worker, const char* appKey,
                                        const char* appChannel);
    ~Logger();

    /// There is no remote configuration to fetch, so every parameter has its default.
    std::string getOnlineConfig(const std::string& param, const std::string& def);

    /// Writes what is waiting on the calling thread, for a process that is about to die.
    static void Flush();

private:
    Logger(engine::Host& host, engine::Worker& worker);

    Journal journal_;
};

}  // namespace services

// Any thread may call these and none blocks. Texts are UTF-8, needed only during the call, and may be null; flags are
// 0 or 1.
extern "C" {

void logger_setDebugLog(std::int32_t mode, std::int32_t level);
void logger_setSessionInterval(std::int32_t v);
void logger_setOnline(std::int32_t bOnline);
void logger_enableCrashReport();
void logger_enableOnlineConfig();

void logger_onStart();
void logger_onEnd();
void logger_onExit();

void logger_onSubStart(const char* stage);
void logger_onSubEnd(const char* stage);
void logger_onPassFail(std::int32_t bPass);

void logger_onEvent(const char* name, const char* stage);

void logger_onBalance(const char* name, const char* item, std::int32_t value, const char* stage);
void logger_onLevelUp(const char* name, const char* oldLevel, const char* newLevel, const char* stage);
void logger_onBuy(const char* service, const char* item, std::int32_t count, float value, const char* stage);
void logger_onUse(const char* item, std::int32_t count, const char* stage);
void logger_onExchange(const char* item, std::int32_t count, const char* stage);
void logger_onCollect(const char* item, std::int32_t count, const char* stage);
void logger_onReward(const char* item, std::int32_t count, const char* stage);
void logger_onShare(const char* service, const char* item, const char* stage);

void logger_onError(const char* type, const char* msg);

void logger_clearStatus();
void logger_setStatus(const char* key, std::int32_t value, std::int32_t bAutoConvert);
void logger_setUser(const char* level, std::int32_t age, const char* gender, const char* userId,
                    const char* userService);
}
