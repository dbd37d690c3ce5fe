#pragma once

#include <functional>
#include <vector>

#include "engine/host/worker.h"
#include "services/ads/ad_screen.h"

namespace engine {
class Network;
}

namespace services {

enum class ShowResult { Failed, Skipped, Finished };

/// What the stand-ins of the ad networks have in common: the screen, the passing of time and the two threads.
/// They fetch nothing, but like real networks they take a moment to load and fail while the device is offline.
/// Main thread only, except where noted. What is still pending when the platform goes never runs.
class AdPlatform {
public:
    using Task = engine::Worker::Task;

    static constexpr const char* kOfflineMessage = "no network connection";

    /// All three must outlive the platform.
    AdPlatform(AdScreen& screen, const engine::Network& network, engine::Worker& worker);

    AdScreen& screen() const { return screen_; }
    engine::Worker& worker() const { return worker_; }
    bool online() const;

    /// Runs the task in the next Update. Any thread may call it.
    void Post(Task task);

    /// Tells a moment later whether an advert arrived.
    void Load(std::function<void(bool loaded)> onDone);

    /// Both do nothing and report nothing while another advert covers the screen, and never report inside the call.
    void ShowInterstitial(Task onShown, Task onClosed);
    void PlayVideo(Task onShown, std::function<void(ShowResult)> onResult);

    /// Delivers what has become due. Call it once a frame.
    void Update(float seconds);

private:
    struct PendingLoad {
        float secondsLeft;
        std::function<void(bool)> onDone;
    };

    AdScreen& screen_;
    const engine::Network& network_;
    engine::Worker& worker_;
    engine::TaskQueue mainThread_;
    std::vector<PendingLoad> loads_;
};

}  // namespace services
