/*
 * Answers advert requests on top of AdPlatform: a request goes through Answer, which waits for the
 * platform's load and then gives the listener an error or the adverts. A loaded Video reports its
 * showing to the listener set on it, and is spent once it has played to its end. The callbacks
 * share ownership of what they call, so it outlives the wait.
 */
#include "services/ads/slot_network.h"

namespace services::slots {
namespace {

constexpr int kOfflineCode = 1;
constexpr int kNoCodeIdCode = 2;

template <class Listener, class Deliver>
void Answer(AdPlatform& platform, const Request& request, std::shared_ptr<Listener> listener, Deliver deliver) {
    platform.Load([hasCodeId = !request.codeId.empty(), listener, deliver](bool loaded) {
        // Tested inside the load's callback, so this error arrives the same way as the others, and
        // it wins over being offline.
        if (!hasCodeId) return listener->OnError(kNoCodeIdCode, "no code id");
        if (!loaded) return listener->OnError(kOfflineCode, AdPlatform::kOfflineMessage);
        deliver();
    });
}

}  // namespace

void Video::SetListeners(std::shared_ptr<VideoListener> video, std::shared_ptr<DownloadListener> download) {
    listener_ = std::move(video);
    downloadListener_ = std::move(download);
}

void Video::Show() {
    if (spent_ || !listener_) return;
    // The listener may drop the last other reference to this video while it is being told.
    const auto self = shared_from_this();
    platform_.PlayVideo([self] { self->listener_->OnAdShow(); }, [self](ShowResult result) { self->Report(result); });
}

// A failure brings OnVideoError alone, with no OnAdClose. A result that is neither failed nor
// finished only closes, and the video can be shown again.
void Video::Report(ShowResult result) {
    if (result == ShowResult::Failed) return listener_->OnVideoError();
    if (result == ShowResult::Finished) {
        // Set before the listener is told, so a Show from inside these callbacks does nothing.
        spent_ = true;
        listener_->OnVideoComplete();
        listener_->OnRewardVerify(true, request_.rewardAmount, request_.rewardName);
    }
    listener_->OnAdClose();
}

void Loader::LoadVideo(const Request& request, std::shared_ptr<VideoLoadListener> listener) {
    // Captures the platform and not the loader, which may be gone when the answer comes.
    Answer(platform_, request, listener, [&platform = platform_, request, listener] {
        listener->OnRewardVideoAdLoad(std::make_shared<Video>(platform, request));
        listener->OnRewardVideoCached();
    });
}

void Loader::LoadNative(const Request& request, std::shared_ptr<NativeLoadListener> listener) {
    Answer(platform_, request, listener, [request, listener] {
        const NativeAd ad{request};
        listener->OnNativeAdLoad(std::vector<NativeAd>(static_cast<std::size_t>(request.count), ad), ad);
    });
}

}  // namespace services::slots
