/*
 * Ties one host to the engine's shared state and fixes the order of a frame. The constructor sets
 * the host that the free functions rely on, Step advances the clock and then runs every system in
 * turn, and the destructor takes it all down in reverse. Work from other threads enters only
 * through the locked list of posted tasks, which Step empties on the main thread.
 */
#include "engine/engine.h"

#include <deque>
#include <mutex>
#include <stdexcept>

#include "engine/core/local.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/host/worker.h"
#include "engine/input/input.h"
#include "engine/motion/scheduler.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/storage/store.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

Host* currentHost = nullptr;

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

// Lets Local make the store without arguments. It calls host(), so currentHost must be set first.
struct PlayerStore {
    Store store{host().data()};
};

struct ServicePumps {
    std::deque<std::function<void()>> pumps;  // A pump may add another.
};

// Empties the list under the lock but leaves running to the caller, so a task may post another,
// which waits for the next frame.
std::vector<std::function<void()>> TakePosted() {
    std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

void AdvanceClock(float seconds) {
    Clock& clock = Local<Clock>();
    // Clamped before scaling: half a second at scale 2 gives 0.1 * 2 = 0.2 seconds of game time.
    clock.frameSeconds = std::clamp(seconds, 0.0f, Clock::kMaxFrameSeconds) * clock.scale;
    clock.seconds += clock.frameSeconds;
    ++clock.frame;
}

void DeliverServiceCallbacks() {
    // The queue comes first, so what its tasks post to the main thread still runs in this frame.
    Local<TaskQueue>().Drain();
    for (const auto& task : TakePosted()) Guarded(task);
    const auto& pumps = Local<ServicePumps>().pumps;
    // By index, so that a pump added by another runs in this same pass. The deque leaves the
    // running one in place while it grows.
    for (std::size_t i = 0; i < pumps.size(); ++i) Guarded(pumps[i]);
}

}  // namespace

Host& host() {
    if (!currentHost) throw std::logic_error("no engine is running");
    return *currentHost;
}

Worker& worker() {
    Worker* thread = host().workerThread();
    return thread ? *thread : Local<TaskQueue>();
}

Store& store() {
    return Local<PlayerStore>().store;
}

void PostToMainThread(std::function<void()> task) {
    std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(task));
}

void AddServicePump(std::function<void()> pump) {
    Local<ServicePumps>().pumps.push_back(std::move(pump));
}

Engine::Engine(Host& host) {
    if (currentHost) throw std::logic_error("an engine is already running");
    currentHost = &host;
    gameRandom() = Random(host.randomSeed());
    store();  // Made first, so that it outlives whatever uses it.
}

Engine::~Engine() {
    Local<World>().DestroyEverything();
    detail::DestroyLocals();
    // Drops the tasks that are left without running them.
    TakePosted();
    // Cleared last, so that host() still works while everything above is being destroyed.
    currentHost = nullptr;
}

void Engine::Step(float seconds) {
    if (paused_) return;
    World& world = Local<World>();
    AdvanceClock(seconds);
    world.LoadPendingScene();

    input().BeginFrame();
    DeliverServiceCallbacks();
    DispatchUiEvents();
    // Starts what the callbacks and the interface events have just created, before any OnFrame.
    world.RunStarts();
    world.RunFrame();
    Local<Scheduler>().RunDue();
    physics().Step(deltaTime());
    world.RunLateFrame();
    world.Settle();

    // Counted at the end, so a scene sees 0 during the whole of its first frame.
    ++world.framesInScene;
    store().EndFrame(host().realTime());
}

void Engine::Draw() {
    DrawFrame(host().screenSize(), BuildOverlay());
}

void Engine::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    // The releases are only queued; they take effect in the first Step after the pause.
    if (paused) input().ReleaseAll();
    Local<World>().NotifyPause(paused);
    // Saved here because Step, and with it the store's EndFrame, does nothing during a pause.
    store().Save();
}

void Engine::Quit() {
    Local<World>().NotifyQuit();
    store().Save();
}

}  // namespace engine
