/*
 * Takes each component through its life: registered, built, created, enabled, started, called
 * every frame, disabled and destroyed. Build and Refresh bring components up to date at once,
 * while starts and destruction wait in lists that RunStarts and DestroyDoomed empty at fixed
 * points of the frame. Any hook may add, disable or doom components, so the loops here take a list
 * away before walking it, walk it by index or walk a copy, and check the state again before a
 * call.
 */
#include "engine/core/world.h"

#include "engine/core/log.h"

namespace engine {

// Nested builds only count the depth; the outermost one finishes the components of them all. An
// exception is held back until then, so that the depth is restored and what was added before the
// failure still gets its calls.
void World::Build(const std::function<void()>& builder) {
    ++buildDepth_;
    std::exception_ptr failure;
    try {
        builder();
    } catch (...) {
        failure = std::current_exception();
    }
    if (--buildDepth_ == 0) {
        const auto finished = std::exchange(underConstruction_, {});
        // All are marked before the first Refresh, because an OnCreate may touch a later component
        // of the batch, and Refresh ignores one that is not built.
        for (const auto& component : finished) component->built_ = true;
        for (const auto& component : finished) Refresh(*component);
    }
    if (failure) std::rethrow_exception(failure);
}

void World::Register(Component& component) {
    component.sequence_ = nextSequence_++;
    components_.push_back(component);
    tickers_.push_back(component);
    // Inside a builder the component waits for the outermost build. Outside one, this is a build
    // of its own, and OnCreate can run before Register returns.
    Build([&] { underConstruction_.push_back(component); });
}

void World::Refresh(Component& component) {
    if (!component.built_ || component.doomed_) return;
    if (!component.created_ && component.object().visible()) {
        // Set before the call, so that a Refresh from within OnCreate does not create it twice.
        component.created_ = true;
        Guarded([&] { component.OnCreate(); });
        if (component.doomed_) return;
    }
    // Worked out after OnCreate, which may have changed the switch or the visibility.
    const bool shouldRun = component.enabled_ && component.object().visible();
    if (shouldRun == component.running_) return;
    component.running_ = shouldRun;
    // A component switched off and on again before its start is listed twice; RunStarts skips the
    // second entry.
    if (shouldRun && !component.started_) unstarted_.push_back(component);
    Guarded([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

Component* World::Find(bool (*matches)(Component&)) const {
    for (const auto& handle : components_) {
        Component* component = handle.get();
        if (component && !component->doomed_ && component->object().visible() && matches(*component)) return component;
    }
    return nullptr;
}

void World::LoadPendingScene() {
    if (nextScene.empty()) return;
    // Emptied before the builder runs, so a LoadScene call from inside it stays pending for the
    // next frame.
    scene = std::exchange(nextScene, {});
    framesInScene = 0;
    for (const auto& root : roots) {
        if (!root->persistent_) root->Destroy();
    }
    // The old scene gets its last calls and is freed before the new one is built.
    DestroyDoomed();
    Guarded([&] { Build(scenes.at(scene)); });
    Settle();
}

void World::RunStarts() {
    // An OnStart may enable further components, which form the next batch.
    while (!unstarted_.empty()) {
        auto batch = std::exchange(unstarted_, {});
        // The sort below follows every handle, so the empty ones must go first.
        std::erase(batch, nullptr);
        std::sort(batch.begin(), batch.end(), [](auto& a, auto& b) { return a->sequence_ < b->sequence_; });
        for (const auto& component : batch) {
            // One that is not running leaves the list with started_ still false, so Refresh lists
            // it again when it is next enabled.
            if (!component->running() || std::exchange(component->started_, true)) continue;
            Guarded([&] { component->OnStart(); });
        }
    }
}

void World::RunHook(void (Component::*hook)(), bool Component::*wanted) {
    // By index: the calls add components, which then get their turn in the same pass.
    for (std::size_t i = 0; i < tickers_.size(); ++i) {
        Component* component = tickers_[i].get();
        if (!component || !component->running() || !(component->*wanted)) continue;
        // Whatever earlier calls enabled starts before the next hook runs. Those starts may stop
        // this component, hence the second check of running().
        if (!unstarted_.empty()) RunStarts();
        if (component->running()) Guarded([&] { (component->*hook)(); });
    }
}

void World::RunFrame() {
    RunHook(&Component::OnFrame, &Component::hasFrameHook_);
}

void World::RunLateFrame() {
    RunHook(&Component::OnLateFrame, &Component::hasLateFrameHook_);
    // Register lists every component, and those with neither hook are dropped here. This waits
    // until the pass is over, since erasing would shift its indices.
    std::erase_if(tickers_, [](const Handle<Component>& handle) {
        const Component* component = handle.get();
        return !component || !(component->hasFrameHook_ || component->hasLateFrameHook_);
    });
}

void World::Settle() {
    // Starting may doom and destroying may create, so one round is not always enough.
    while (!unstarted_.empty() || !doomedObjects_.empty() || !doomedComponents_.empty()) {
        RunStarts();
        DestroyDoomed();
    }
}

void World::Retire(Component& component) {
    // Clearing each flag before its call means that a component doomed twice is told once, and one
    // never created hears nothing.
    if (std::exchange(component.running_, false)) Guarded([&] { component.OnDisable(); });
    if (std::exchange(component.created_, false)) Guarded([&] { component.OnDestroy(); });
}

void World::DestroyDoomed() {
    if (doomedObjects_.empty() && doomedComponents_.empty()) return;

    // Every last call comes before anything is freed, and may doom more.
    for (std::size_t i = 0; i < doomedComponents_.size(); ++i) Retire(*doomedComponents_[i]);

    // Components go before objects, since each is reached through its object.
    for (const auto& component : std::exchange(doomedComponents_, {})) {
        std::erase_if(component->object().components_, [gone = component.get()](auto& c) { return c.get() == gone; });
    }
    for (const auto& object : std::exchange(doomedObjects_, {})) {
        if (object) object->Detach();
    }
    std::erase(components_, nullptr);
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    // A copy, because a call may register components and so grow the list. Those miss this
    // broadcast.
    for (const auto& component : std::vector(components_)) {
        if (component && component->running()) Guarded([&] { call(*component); });
    }
}

void World::NotifyPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void World::DestroyEverything() {
    // An OnDestroy may make new roots, so this repeats until none are left.
    while (!roots.empty()) {
        for (const auto& root : roots) root->Destroy();
        DestroyDoomed();
    }
}

}  // namespace engine
