#include "game/ads/app_logger_behaviour.h"

#include <utility>

#include "engine/core/local.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/host/host.h"
#include "game/ads/app_logger.h"
#include "services/reporting/logger.h"

// The part of AppLogger that needs the engine is here too, so that the crash collector can do without it.
namespace game {
namespace {

struct Logging {
    // First, so that the worker is older than the library and outlives it.
    engine::Worker& worker = engine::worker();
    std::unique_ptr<services::Logger> library;
    bool bInited = false;
    bool _pauseStatus = false;
};

Logging& logging() {
    return engine::Local<Logging>();
}

}  // namespace

void AppLogger::init(const std::string& appKey, const OptionalText& appChannel) {
    if (std::exchange(logging().bInited, true)) {
        engine::Log("AppLogger.init不可以被多次调用，请检查代码");
        return;
    }
    const char* channel = appChannel ? appChannel->c_str() : nullptr;
    logging().library = services::Logger::init(engine::host(), logging().worker, appKey.c_str(), channel);
    engine::Object::Create("AppLoggerBehaviour").Add<AppLoggerBehaviour>();
}

std::string AppLogger::getOnlineConfig(const std::string& param, const std::string& def) {
    return logging().library ? logging().library->getOnlineConfig(param, def) : def;
}

void AppLoggerBehaviour::OnCreate() {
    if (!logging()._pauseStatus) AppLogger::onStart();
}

void AppLoggerBehaviour::OnStart() {
    object().KeepAcrossScenes();
}

void AppLoggerBehaviour::OnApplicationPause(bool paused) {
    if (paused) {
        AppLogger::onEnd();
    } else if (logging()._pauseStatus) {
        AppLogger::onStart();
    }
    logging()._pauseStatus = paused;
}

void AppLoggerBehaviour::OnApplicationQuit() {
    AppLogger::onExit();
}

}  // namespace game
