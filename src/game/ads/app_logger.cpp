/*
 * Forwards the game's reports to the logging library's C functions, turning strings into C strings
 * and enums into 32-bit integers. It keeps no state of its own; init and getOnlineConfig, which
 * need the library object, are defined beside AppLoggerBehaviour. The pointers handed over belong
 * to the caller's strings and are good only while those live.
 */
#include "game/ads/app_logger.h"

#include "game/ads/crash_handler.h"
#include "services/reporting/logger.h"

namespace game {
namespace {

// Keeps a missing text apart from an empty one: nullopt becomes a null pointer, while an empty
// string still gives a valid pointer. The result points into the argument, so it must be used
// before that goes away.
const char* OrNull(const AppLogger::OptionalText& text) {
    return text ? text->c_str() : nullptr;
}

}  // namespace

void AppLogger::setDebugLog(DEBUG_LOG_MODE mode, DEBUG_LOG_LEVEL level) {
    // The enumerators' order is what the library receives, for example LOGCAT as 1 and ERROR as 3,
    // so reordering them changes the meaning of a call.
    logger_setDebugLog(static_cast<std::int32_t>(mode), static_cast<std::int32_t>(level));
}

void AppLogger::setSessionInterval(int v) {
    logger_setSessionInterval(v);
}

void AppLogger::setOnline(bool bOnline) {
    logger_setOnline(bOnline);
}

void AppLogger::enableCrashReport() {
    // The game's own hooks go in before the library's reporting is enabled. Init takes effect
    // once, so calling this again repeats only the library's part.
    CrashHandler::Init();
    logger_enableCrashReport();
}

void AppLogger::enableOnlineConfig() {
    logger_enableOnlineConfig();
}

void AppLogger::onStart() {
    // AppLoggerBehaviour calls this at creation and after a pause, paired with onEnd when a pause
    // begins.
    logger_onStart();
}

void AppLogger::onEnd() {
    logger_onEnd();
}

void AppLogger::onExit() {
    logger_onExit();
}

void AppLogger::onSubStart(const std::string& stage) {
    logger_onSubStart(stage.c_str());
}

void AppLogger::onSubEnd(const std::string& stage) {
    logger_onSubEnd(stage.c_str());
}

void AppLogger::onPassFail(bool bPass) {
    logger_onPassFail(bPass);
}

void AppLogger::onEvent(const std::string& name, const std::string& stage) {
    logger_onEvent(name.c_str(), stage.c_str());
}

void AppLogger::onBalance(const std::string& name, const std::string& item, int value, const std::string& stage) {
    logger_onBalance(name.c_str(), item.c_str(), value, stage.c_str());
}

void AppLogger::onLevelUp(const std::string& name, const std::string& oldLevel, const std::string& newLevel,
                          const std::string& stage) {
    logger_onLevelUp(name.c_str(), oldLevel.c_str(), newLevel.c_str(), stage.c_str());
}

void AppLogger::onBuy(const std::string& service, const std::string& item, int count, float value,
                      const std::string& stage) {
    logger_onBuy(service.c_str(), item.c_str(), count, value, stage.c_str());
}

void AppLogger::onUse(const std::string& item, int count, const std::string& stage) {
    logger_onUse(item.c_str(), count, stage.c_str());
}

void AppLogger::onExchange(const std::string& item, int count, const std::string& stage) {
    logger_onExchange(item.c_str(), count, stage.c_str());
}

void AppLogger::onCollect(const std::string& item, int count, const std::string& stage) {
    logger_onCollect(item.c_str(), count, stage.c_str());
}

void AppLogger::onReward(const std::string& item, int count, const std::string& stage) {
    logger_onReward(item.c_str(), count, stage.c_str());
}

void AppLogger::onShare(const std::string& service, const std::string& item, const std::string& stage) {
    logger_onShare(service.c_str(), item.c_str(), stage.c_str());
}

void AppLogger::onError(const std::string& type, const std::string& msg) {
    // CrashHandler::AddCrash calls this while holding its lock, on whichever thread the crash was
    // noticed.
    logger_onError(type.c_str(), msg.c_str());
}

void AppLogger::clearStatus() {
    logger_clearStatus();
}

void AppLogger::setStatus(const std::string& key, int value, bool bAutoConvert) {
    logger_setStatus(key.c_str(), value, bAutoConvert);
}

void AppLogger::setUser(const std::string& level, int age, const OptionalText& gender, const OptionalText& userId,
                        const OptionalText& userService) {
    // Details that the caller left out reach the library as null, and an age left out as -1.
    logger_setUser(level.c_str(), age, OrNull(gender), OrNull(userId), OrNull(userService));
}

}  // namespace game
