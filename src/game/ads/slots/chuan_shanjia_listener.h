#pragma once

#include "game/ads/slots/chuan_shanjia_data.h"

/// Each listener serves the holder in its field `example`. Whatever is not described here is only logged.
namespace game::csj::ChuanShanjiaListener {

/// Fills the holder with the video that arrives.
class RewardVideoAdListener final : public services::slots::VideoLoadListener {
public:
    explicit RewardVideoAdListener(ChuanshajiaClass& example) : example(example) {}

    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdLoad(std::shared_ptr<services::slots::Video> ad) override;
    /// Throws: the game never asks for this kind of video.
    void OnExpressRewardVideoAdLoad(std::shared_ptr<services::slots::Video> ad) override;
    void OnRewardVideoCached() override;

private:
    ChuanshajiaClass& example;
};

/// When the video has played to its end, and only then, grants the slot's reward and loads the next video.
class RewardAdInteractionListener final : public services::slots::VideoListener {
public:
    explicit RewardAdInteractionListener(ChuanshajiaClass& example) : example(example) {}

    void OnAdShow() override;
    void OnAdVideoBarClick() override;
    void OnAdClose() override;
    void OnVideoComplete() override;
    void OnVideoError() override;
    void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) override;

private:
    ChuanshajiaClass& example;
};

class AppDownloadListener final : public services::slots::DownloadListener {
public:
    void OnIdle() override {}
    void OnDownloadActive(const Download& download) override;
    void OnDownloadPaused(const Download& download) override;
    void OnDownloadFailed(const Download& download) override;
    void OnDownloadFinished(const Download& download) override;
    void OnInstalled(const Download& download) override;
};

/// Keeps the first advert that arrives, as both kinds.
class NativeAdListener final : public services::slots::NativeLoadListener {
public:
    explicit NativeAdListener(ChuanshajiaClass& example) : example(example) {}

    void OnError(int code, const std::string& message) override;
    void OnNativeAdLoad(const std::vector<services::slots::NativeAd>& list,
                        const services::slots::NativeAd& ad) override;

private:
    ChuanshajiaClass& example;
};

class NativeAdInteractionListener final : public services::slots::NativeListener {
public:
    void OnAdShow() override;
    void OnAdClicked() override;
    void OnAdDismiss() override;
};

}  // namespace game::csj::ChuanShanjiaListener
