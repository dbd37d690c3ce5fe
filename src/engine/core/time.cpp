/*
 * Answers from the shared Clock, which Engine::Step moves on once per unpaused frame.
 */
#include "engine/core/time.h"

#include "engine/core/local.h"

namespace engine {

float deltaTime() {
    return Local<Clock>().frameSeconds;
}
double gameTime() {
    return Local<Clock>().seconds;
}
float timeScale() {
    return Local<Clock>().scale;
}

}  // namespace engine
