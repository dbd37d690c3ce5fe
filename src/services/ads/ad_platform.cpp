/*
 * Imitates an ad network's timing. Screen events and finished loads become tasks in one queue,
 * which Update drains, so callbacks run there and not inside the call that caused them.
 */
#include "services/ads/ad_platform.h"

#include "engine/host/network.h"

namespace services {
namespace {

constexpr float kLoadSeconds = 0.25f;

}  // namespace

AdPlatform::AdPlatform(AdScreen& screen, const engine::Network& network, engine::Worker& worker)
    : screen_(screen), network_(network), worker_(worker) {}

bool AdPlatform::online() const {
    return network_.reachable();
}

void AdPlatform::Post(Task task) {
    if (task) mainThread_.Post(std::move(task));
}

void AdPlatform::Load(std::function<void(bool)> onDone) {
    loads_.push_back({kLoadSeconds, std::move(onDone)});
}

void AdPlatform::ShowInterstitial(Task onShown, Task onClosed) {
    if (screen_.covered()) return;
    screen_.ShowInterstitial([this, onClosed] { Post(onClosed); });
    Post(std::move(onShown));
}

void AdPlatform::PlayVideo(Task onShown, std::function<void(ShowResult)> onResult) {
    if (screen_.covered()) return;
    // Offline, the result is Failed and onShown never runs.
    if (!online()) {
        Post([onResult] { onResult(ShowResult::Failed); });
        return;
    }
    screen_.PlayVideo([this, onResult](bool watchedToEnd) {
        Post([=] { onResult(watchedToEnd ? ShowResult::Finished : ShowResult::Skipped); });
    });
    Post(std::move(onShown));
}

void AdPlatform::Update(float seconds) {
    for (PendingLoad& load : loads_) {
        load.secondsLeft -= seconds;
        // The outcome depends on the network at this moment, not when the load began. With frames
        // of 0.1 seconds a load of 0.25 is due in the third Update.
        if (load.secondsLeft <= 0) Post([onDone = std::move(load.onDone), loaded = online()] { onDone(loaded); });
    }
    std::erase_if(loads_, [](const PendingLoad& load) { return load.secondsLeft <= 0; });
    // Draining comes after the loop because a callback may call Load, and growing the vector
    // during the loop would invalidate its iterators.
    mainThread_.Drain();
}

}  // namespace services
