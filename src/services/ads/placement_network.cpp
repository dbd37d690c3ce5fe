/*
 * Keeps a single video for all placements, which goes from Loading to Ready and back to Loading
 * once it has been played.
 */
#include "services/ads/placement_network.h"

#include "engine/core/log.h"

namespace services {

void PlacementNetwork::Initialize(const std::string& gameId, bool testMode) {
    engine::Log("the placement network starts in {} mode", testMode ? "test" : "live");
    // A load already under way retries by itself, so a second one would only run beside it.
    if (!gameId.empty() && video_ != Video::Loading) LoadVideo();
}

bool PlacementNetwork::IsReady(const std::string& placement) const {
    return video_ == Video::Ready && !placement.empty();
}

void PlacementNetwork::Show(const std::string& placement, std::function<void(ShowResult)> onResult) {
    if (!IsReady(placement)) {
        platform_.Post([onResult] { onResult(ShowResult::Failed); });
        return;
    }
    platform_.PlayVideo(nullptr, [this, onResult](ShowResult result) {
        // Reloading first means IsReady is already false when the caller gets its result.
        LoadVideo();
        onResult(result);
    });
}

void PlacementNetwork::LoadVideo() {
    video_ = Video::Loading;
    platform_.Load([this](bool loaded) {
        if (!loaded) return LoadVideo();
        video_ = Video::Ready;
    });
}

}  // namespace services
