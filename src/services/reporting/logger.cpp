/*
 * Turns calls to a C interface into JSON entries in a journal. The C functions have no object to
 * work on, so they reach the journal through a pointer at file level, which the Logger's
 * constructor sets and its destructor clears. One mutex guards that pointer. Fields stand in the
 * file in the order in which they are listed here, because ordered_json keeps it.
 */
#include "services/reporting/logger.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Held for the whole of a call into the journal, not just while the pointer is read. The
// destructor's SetRunning(nullptr) therefore waits for a call in progress, and the journal cannot
// be destroyed under it.
std::mutex runningMutex;
services::Journal* running = nullptr;

// A null pointer becomes a JSON null, as building a JSON string from it would read through it.
Json Text(const char* text) {
    return text ? Json(text) : Json(nullptr);
}

// Without fields the default is a JSON null, not an object, so Journal::Record writes just the
// time and the call.
void Record(std::string_view call, const Json& fields = {}) {
    std::scoped_lock lock(runningMutex);
    if (running) running->Record(call, fields);
}

void SetRunning(services::Journal* journal) {
    std::scoped_lock lock(runningMutex);
    running = journal;
}

}  // namespace

namespace services {

Logger::Logger(engine::Host& host, engine::Worker& worker) : journal_(host, worker, "logger.jsonl") {
    SetRunning(&journal_);
}

Logger::~Logger() {
    // Members are destroyed after this body, so the pointer is cleared while journal_ still
    // exists. It is cleared whichever Logger it points to, so a second one must not overlap the
    // first.
    SetRunning(nullptr);
}

std::unique_ptr<Logger> Logger::init(engine::Host& host, engine::Worker& worker, const char* appKey,
                                     const char* appChannel) {
    // The constructor is private, which rules out std::make_unique. It also sets the running
    // journal, so the Record below has somewhere to go.
    std::unique_ptr<Logger> logger(new Logger(host, worker));
    // Null and empty keys both give false; the pointer is tested before it is read.
    Record("init", {{"hasKey", appKey && *appKey}, {"channel", Text(appChannel)}});
    return logger;
}

std::string Logger::getOnlineConfig(const std::string& param, const std::string& def) {
    journal_.Record("getOnlineConfig", {{"param", param}});
    return def;
}

void Logger::Flush() {
    std::scoped_lock lock(runningMutex);
    if (running) running->Flush();
}

}  // namespace services

void logger_setDebugLog(std::int32_t mode, std::int32_t level) {
    Record("setDebugLog", {{"mode", mode}, {"level", level}});
}

void logger_setSessionInterval(std::int32_t v) {
    Record("setSessionInterval", {{"seconds", v}});
}

// Flags are stored as booleans, so 1 and any other value but 0 read as true.
void logger_setOnline(std::int32_t bOnline) {
    Record("setOnline", {{"online", bOnline != 0}});
}

void logger_enableCrashReport() {
    Record("enableCrashReport");
}

void logger_enableOnlineConfig() {
    Record("enableOnlineConfig");
}

void logger_onStart() {
    Record("onStart");
}

void logger_onEnd() {
    Record("onEnd");
}

void logger_onExit() {
    Record("onExit");
}

void logger_onSubStart(const char* stage) {
    Record("onSubStart", {{"stage", Text(stage)}});
}

void logger_onSubEnd(const char* stage) {
    Record("onSubEnd", {{"stage", Text(stage)}});
}

void logger_onPassFail(std::int32_t bPass) {
    Record("onPassFail", {{"pass", bPass != 0}});
}

void logger_onEvent(const char* name, const char* stage) {
    Record("onEvent", {{"name", Text(name)}, {"stage", Text(stage)}});
}

void logger_onBalance(const char* name, const char* item, std::int32_t value, const char* stage) {
    Record("onBalance", {{"name", Text(name)}, {"item", Text(item)}, {"value", value}, {"stage", Text(stage)}});
}

void logger_onLevelUp(const char* name, const char* oldLevel, const char* newLevel, const char* stage) {
    Record("onLevelUp",
           {{"name", Text(name)}, {"oldLevel", Text(oldLevel)}, {"newLevel", Text(newLevel)}, {"stage", Text(stage)}});
}

// JSON numbers are held as doubles, so a value of 0.5f is written as 0.5 but 0.1f as
// 0.10000000149011612.
void logger_onBuy(const char* service, const char* item, std::int32_t count, float value, const char* stage) {
    Record(
        "onBuy",
        {{"service", Text(service)}, {"item", Text(item)}, {"count", count}, {"value", value}, {"stage", Text(stage)}});
}

void logger_onUse(const char* item, std::int32_t count, const char* stage) {
    Record("onUse", {{"item", Text(item)}, {"count", count}, {"stage", Text(stage)}});
}

void logger_onExchange(const char* item, std::int32_t count, const char* stage) {
    Record("onExchange", {{"item", Text(item)}, {"count", count}, {"stage", Text(stage)}});
}

void logger_onCollect(const char* item, std::int32_t count, const char* stage) {
    Record("onCollect", {{"item", Text(item)}, {"count", count}, {"stage", Text(stage)}});
}

void logger_onReward(const char* item, std::int32_t count, const char* stage) {
    Record("onReward", {{"item", Text(item)}, {"count", count}, {"stage", Text(stage)}});
}

void logger_onShare(const char* service, const char* item, const char* stage) {
    Record("onShare", {{"service", Text(service)}, {"item", Text(item)}, {"stage", Text(stage)}});
}

void logger_onError(const char* type, const char* msg) {
    Record("onError", {{"type", Text(type)}, {"msg", Text(msg)}});
}

void logger_clearStatus() {
    Record("clearStatus");
}

void logger_setStatus(const char* key, std::int32_t value, std::int32_t bAutoConvert) {
    Record("setStatus", {{"key", Text(key)}, {"value", value}, {"autoConvert", bAutoConvert != 0}});
}

void logger_setUser(const char* level, std::int32_t age, const char* gender, const char* userId,
                    const char* userService) {
    Record("setUser", {{"level", Text(level)},
                       {"age", age},
                       {"gender", Text(gender)},
                       {"userId", Text(userId)},
                       {"userService", Text(userService)}});
}
