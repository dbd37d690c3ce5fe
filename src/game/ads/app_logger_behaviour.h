#pragma once

#include "engine/core/component.h"

namespace game {
inline namespace Dreska {

/// Turns the application's start, pauses and end into the logging library's sessions.
class AppLoggerBehaviour : public engine::Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Dreska
}  // namespace game
