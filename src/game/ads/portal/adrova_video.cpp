/*
 * Plays the rewarded video on the UI thread and tells the client when one has been watched to its
 * end.
 */
#include "game/ads/portal/adrova_video.h"

#include "engine/core/log.h"
#include "game/ads/portal/adrova_context.h"

namespace game::Adrova {
namespace {

using engine::Log;

class OnArVideoAdListenerProxy final : public services::portal::VideoListener {
public:
    void onVideoAdLoaded() override { Log("-onVideoAdLoaded-"); }
    void onVideoAdShow() override { Log("-onVideoAdShow-"); }
    void onVideoAdClicked() override { Log("-onVideoAdClicked-"); }
    void onVideoAdClosed() override { Log("-onVideoAdClosed-"); }
    void onVideoAdFailed(const std::string& message) override { Log("-onVideoAdFailed-：{}", message); }
    // Only this callback reaches the client, so a video that is closed early or fails earns
    // nothing.
    void onVideoAdComplete() override {
        Log("-onVideoAdComplete-");
        // The context is looked up when the task runs, on the thread where the client expects its
        // calls.
        AdrovaContext::RunOnUIThread([] { AdrovaContext::GetInstance().client.DelayWatchADSuccess(); });
    }
};

}  // namespace

AdrovaVideo::AdrovaVideo(std::string id)
    : posId(std::move(id)),
      videoAd(AdrovaContext::GetActivity(), posId, std::make_shared<OnArVideoAdListenerProxy>()) {}

void AdrovaVideo::show() {
    AdrovaContext::RunOnUIThread([this] {
        // Readiness is tested inside the task, directly before showing, rather than when the
        // request was made.
        if (videoAd.isReady()) {
            videoAd.show();
        } else {
            Log("请先初始化广告");
        }
    });
}

}  // namespace game::Adrova
