/*
 * Shows the interstitial on the UI thread and logs what the network reports about it.
 */
#include "game/ads/portal/adrova_interstitial.h"

#include "engine/core/log.h"
#include "game/ads/portal/adrova_context.h"

namespace game::Adrova {
namespace {

using engine::Log;

class OnArInterstitialAdListenerProxy final : public services::portal::InterstitialListener {
public:
    void onInterstitialLoaded() override { Log("interstitial loaded---"); }
    void onInterstitialLoadFailed(const std::string& message) override {
        Log("interstitial onInterstitialLoadFailed---：{}", message);
    }
    void onInterstitialClicked() override {}
    void onInterstitialClosed() override { Log("close interstitial"); }
};

}  // namespace

// Needs a living AdrovaContext for the activity.
AdrovaInterstitial::AdrovaInterstitial(std::string id)
    : posId(std::move(id)),
      interstitialAd(AdrovaContext::GetActivity(), posId, std::make_shared<OnArInterstitialAdListenerProxy>()) {}

void AdrovaInterstitial::show() {
    // The task holds a plain pointer to this object, so the object must still exist when the UI
    // thread gets to it.
    AdrovaContext::RunOnUIThread([this] { interstitialAd.show(); });
}

}  // namespace game::Adrova
