/*
 * Creates the video once the network has started, then asks the client for the other adverts.
 */
#include "game/ads/portal/adrova_vorn.h"

#include "engine/core/log.h"
#include "game/ads/portal/adrova_context.h"

namespace game::Adrova {

void OnArInitListenerProxy_Vorn::onSucceed() {
    engine::Log("initSuceessVorn");
    AdrovaContext::RunOnUIThread([] {
        const AdrovaContext& context = AdrovaContext::GetInstance();
        AdrovaVorn::video = std::make_unique<AdrovaVideo>(context.videoPosId);
        // The banner switch also decides about the interstitial, while the video is made either
        // way.
        if (!context.client.isOpenBanner()) return;
        context.client.RequestBanner();
        context.client.RequestInterstitial();
    });
}

}  // namespace game::Adrova
