#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/ad_platform.h"

/// The network that hands out each advert as an object, loaded on request by code id. It calls back on the main
/// thread and shares ownership of every listener it is given.
namespace services::slots {

enum class Orientation { Vertical, Horizontal };
enum class NativeKind { None, Banner, Interaction };

struct Request {
    std::string codeId;
    bool deepLinks = false;
    int imageWidth = 0;
    int imageHeight = 0;

    std::string rewardName;
    int rewardAmount = 0;
    std::string userId;
    std::string mediaExtra;
    Orientation orientation = Orientation::Vertical;

    NativeKind nativeKind = NativeKind::None;
    int count = 1;
};

class VideoListener {
public:
    virtual ~VideoListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) = 0;
};

/// Follows the download of the app that an advert offers. The placeholder offers none.
class DownloadListener {
public:
    struct Download {
        std::int64_t totalBytes = 0;
        std::int64_t currBytes = 0;
        std::string fileName;
        std::string appName;
    };

    virtual ~DownloadListener() = default;
    virtual void OnIdle() = 0;
    virtual void OnDownloadActive(const Download& download) = 0;
    virtual void OnDownloadPaused(const Download& download) = 0;
    virtual void OnDownloadFailed(const Download& download) = 0;
    virtual void OnDownloadFinished(const Download& download) = 0;
    virtual void OnInstalled(const Download& download) = 0;
};

/// A loaded rewarded video. It can be shown again until it has once played to its end.
class Video : public std::enable_shared_from_this<Video> {
public:
    static constexpr const char* kNamespace = "services::slots";
    static constexpr const char* kTypeName = "Video";

    Video(AdPlatform& platform, Request request) : platform_(platform), request_(std::move(request)) {}

    const Request& request() const { return request_; }
    void SetListeners(std::shared_ptr<VideoListener> video, std::shared_ptr<DownloadListener> download);

    /// Does nothing until the listeners are set.
    void Show();

private:
    void Report(ShowResult result);

    AdPlatform& platform_;
    Request request_;
    bool spent_ = false;
    std::shared_ptr<VideoListener> listener_;
    std::shared_ptr<DownloadListener> downloadListener_;
};

class VideoLoadListener {
public:
    virtual ~VideoLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<Video> ad) = 0;
    virtual void OnExpressRewardVideoAdLoad(std::shared_ptr<Video> ad) = 0;
    virtual void OnRewardVideoCached() = 0;
};

/// An advert that the game would lay out itself.
struct NativeAd {
    Request request;
};

class NativeListener {
public:
    virtual ~NativeListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdClicked() = 0;
    virtual void OnAdDismiss() = 0;
};

class NativeLoadListener {
public:
    virtual ~NativeLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnNativeAdLoad(const std::vector<NativeAd>& list, const NativeAd& ad) = 0;
};

/// Answers each request once, with its adverts or an error, and never tries again by itself.
class Loader {
public:
    explicit Loader(AdPlatform& platform) : platform_(platform) {}

    void LoadVideo(const Request& request, std::shared_ptr<VideoLoadListener> listener);
    void LoadNative(const Request& request, std::shared_ptr<NativeLoadListener> listener);

private:
    AdPlatform& platform_;
};

}  // namespace services::slots
