#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "services/ads/ad_platform.h"

namespace services {

/// The ad-mediation network: every advert is a "scene" named by an id, and all it ever reports is that one was shown.
/// It calls back on the main thread.
class MediationNetwork {
public:
    enum class BannerKind { Normal };

    /// The position and size are in pixels.
    struct BannerConfig {
        std::string scene;
        BannerKind kind = BannerKind::Normal;
        float left = 0;
        float top = 0;
        float width = 0;
        float height = 0;
        int refreshSeconds = 0;
    };

    /// A scene that is neither the interstitial's nor the banner's is a rewarded video.
    MediationNetwork(AdPlatform& platform, std::string interstitialScene);

    std::function<void()> onInitFinished;
    std::function<void()> onPreloadSuccess;
    std::function<void(const std::string& scene, const std::string& name)> onShowSuccess;

    void Initialize(const std::string& appId);
    void SetBannerConfig(const BannerConfig& config);

    /// Loads every scene, trying until it succeeds. A video or interstitial that was shown is reloaded unasked.
    void Preload();

    bool CouldShow(const std::string& scene) const;
    void Show(const std::string& scene);
    void CloseBanner(const std::string& scene);

private:
    void ReportShown(const std::string& scene);
    void Reload(const std::string& scene);

    AdPlatform& platform_;
    std::string interstitialScene_;
    std::optional<std::string> bannerScene_;
    BannerFrame bannerFrame_;
    bool initialized_ = false;
    bool preloaded_ = false;
    std::set<std::string> reloading_;
};

}  // namespace services
