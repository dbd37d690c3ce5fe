/*
 * Takes a slot's video through its cycle: the load answer puts it in the holder, playing it to the
 * end grants the reward, and the next load follows. The load listener and the interaction listener
 * refer to the same holder, which must outlive them both.
 */
#include "game/ads/slots/chuan_shanjia_listener.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "game/ads/ads_test.h"

namespace game::csj::ChuanShanjiaListener {

using services::slots::NativeAd;
using services::slots::Video;

void RewardVideoAdListener::OnError(int, const std::string& message) {
    LogError("OnRewardError: {}", message);
}

void RewardVideoAdListener::OnRewardVideoAdLoad(std::shared_ptr<Video> ad) {
    Log("OnRewardVideoAdLoad");
    // The listeners are attached before the holder receives the video, so whoever finds one in
    // csjAD can rely on them being set. The move comes last because it empties the pointer used
    // here.
    ad->SetListeners(std::make_shared<RewardAdInteractionListener>(example), std::make_shared<AppDownloadListener>());
    Log("AAAAADDDDDGETTYPE+++====={}::{}", Video::kNamespace, Video::kTypeName);
    Log("AAAAADDDDDName+++====={}", Video::kTypeName);
    Log("AAAAADDDDDNamespace+++====={}", Video::kNamespace);
    example.csjAD = std::move(ad);
}

void RewardVideoAdListener::OnExpressRewardVideoAdLoad(std::shared_ptr<Video>) {
    throw std::logic_error("express videos are not implemented");
}

void RewardVideoAdListener::OnRewardVideoCached() {
    Log("OnRewardVideoCached");
}

void RewardAdInteractionListener::OnAdShow() {
    Log("rewardVideoAd show");
}

void RewardAdInteractionListener::OnAdVideoBarClick() {
    Log("rewardVideoAd bar click");
}

// Nothing is reset or reloaded on closing, so after an early close the holder keeps the same
// video.
void RewardAdInteractionListener::OnAdClose() {
    Log("rewardVideoAd close+关闭视频广告");
}

void RewardAdInteractionListener::OnVideoComplete() {
    Log("rewardVideoAd complete+成功视频广告");
    // A handler that fails must not leave the slot with a video that can no longer be shown.
    Guarded([this] { std::invoke(AdsTest::GetADID(example.ads).onSuccess, *AdsTest::Inst()); });
    // The holder must be empty before the next call, or LoadRewardAd would log an error and send
    // no request.
    example.csjAD.reset();
    ChuanShanjiaData::LoadNextVideo(example);
}

void RewardAdInteractionListener::OnVideoError() {
    LogError("rewardVideoAd error");
}

// The verdict has no effect on the reward, which depends on OnVideoComplete alone. A false here
// neither withholds nor takes back anything.
void RewardAdInteractionListener::OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) {
    Log("verify:{} amount:{} name:{}", rewardVerify ? "True" : "False", rewardAmount, rewardName);
}

void AppDownloadListener::OnDownloadActive(const Download&) {
    Log("下载中，点击下载区域暂停");
}

void AppDownloadListener::OnDownloadPaused(const Download&) {
    Log("下载暂停，点击下载区域继续");
}

void AppDownloadListener::OnDownloadFailed(const Download&) {
    LogError("下载失败，点击下载区域重新下载");
}

void AppDownloadListener::OnDownloadFinished(const Download&) {
    Log("下载完成，点击下载区域重新下载");
}

void AppDownloadListener::OnInstalled(const Download&) {
    Log("安装完成，点击下载区域打开");
}

void NativeAdListener::OnError(int, const std::string& message) {
    LogError("OnNativeAdError: {}", message);
}

void NativeAdListener::OnNativeAdLoad(const std::vector<NativeAd>& list, const NativeAd&) {
    // With adverts A and B in the list, both fields hold A. An empty list leaves them as they
    // were.
    if (!list.empty()) example.mBannerAd = example.mIntersititialAd = list.front();
    Log("OnNativeAdLoad");
}

void NativeAdInteractionListener::OnAdShow() {
    Log("NativeAd show");
}

void NativeAdInteractionListener::OnAdClicked() {
    Log("NativeAd click");
}

void NativeAdInteractionListener::OnAdDismiss() {
    Log("NativeAd close");
}

}  // namespace game::csj::ChuanShanjiaListener
