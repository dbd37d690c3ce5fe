#pragma once

#include <functional>
#include <string>

#include "services/ads/ad_platform.h"

namespace services {

/// The network that serves rewarded videos by placement name and answers each with one result, on the main thread.
/// It holds one video at a time, which any placement may use.
class PlacementNetwork {
public:
    explicit PlacementNetwork(AdPlatform& platform) : platform_(platform) {}

    /// May be called again, which starts the service afresh.
    void Initialize(const std::string& gameId, bool testMode);

    bool IsReady(const std::string& placement) const;
    void Show(const std::string& placement, std::function<void(ShowResult)> onResult);

private:
    enum class Video { None, Loading, Ready };

    void LoadVideo();

    AdPlatform& platform_;
    Video video_ = Video::None;
};

}  // namespace services
