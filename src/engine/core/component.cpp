/*
 * Forwards a component's requests to the shared World and Scheduler, passing the component itself
 * along as the owner.
 */
#include "engine/core/component.h"

#include "engine/core/local.h"
#include "engine/core/world.h"
#include "engine/motion/routine.h"
#include "engine/motion/scheduler.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    // Set before Refresh, which is handed the component and not the new value.
    enabled_ = enabled;
    Local<World>().Refresh(*this);
}

void Component::setShown(bool shown) {
    object_->setShown(shown);
}

void Component::Destroy() {
    // The exchange lets only the first call through, so the component is condemned once however
    // often it is destroyed.
    if (!std::exchange(doomed_, true)) Local<World>().Condemn(*this);
}

void Component::After(float seconds, std::function<void()> callback) {
    Local<Scheduler>().After(*this, seconds, std::move(callback));
}

void Component::StartRoutine(Routine routine) {
    Local<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    Local<Scheduler>().StopRoutines(*this);
}

}  // namespace engine
