#pragma once

#include <functional>

#include "engine/core/handle.h"

namespace engine {

class Object;
class Routine;
struct Contact;

/// A piece of behaviour on an Object, which owns it.
///
/// Components are called in the order in which they were added, which is the same on every run. Each hook is called
/// only while the component is running(), apart from OnDisable and OnDestroy. An exception ends that one call.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Shows or hides the whole object that this component is on.
    void setShown(bool shown);

    /// Created, enabled, on a visible object and not doomed.
    bool running() const { return running_ && !doomed_; }

    /// Removes this component at the end of the frame. Until then it is doomed: still there, but called no more.
    void Destroy();
    bool doomed() const { return doomed_; }

    /// Calls back once that much game time has passed, and in a later frame at the soonest. Delayed calls and
    /// routines go on while their owner is hidden and die with it; those due together run in the order scheduled.
    void After(float seconds, std::function<void()> callback);

    /// Runs the routine up to its first wait, and the rest when due.
    void StartRoutine(Routine routine);
    void StopRoutines();

    /// Wraps a callback that captures `this` for someone who may call it after this component has gone.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        return [self = Handle<Component>(this), callback = std::move(callback)](auto&&... args) mutable {
            if (self && !self->doomed()) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    /// Once, when the template or scene that holds it has been built whole; on a hidden object, when first shown.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after everything built with it has been created, and before its first OnFrame.
    virtual void OnStart() {}
    virtual void OnFrame() { hasFrameHook_ = false; }
    /// After every OnFrame, the routines and the physics.
    virtual void OnLateFrame() { hasLateFrameHook_ = false; }
    virtual void OnDisable() {}
    /// Only if it was created. Everything that is destroyed together still exists during this call.
    virtual void OnDestroy() {}

    /// Its object has a new parent. Unlike the other hooks, this is called in any state.
    virtual void OnParentChanged() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// A collider on the same object meets another: two solid ones make a contact, any trigger a trigger.
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerBegin(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerEnd(const Contact&) {}

private:
    friend class Object;
    friend class Physics;
    friend class World;

    Object* object_ = nullptr;
    std::uint64_t sequence_ = 0;
    bool enabled_ = true;
    bool built_ = false;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool doomed_ = false;
    // The empty hooks clear these, so that the many components without frame work cost nothing after one frame.
    bool hasFrameHook_ = true;
    bool hasLateFrameHook_ = true;
};

}  // namespace engine
