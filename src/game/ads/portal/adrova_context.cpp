/*
 * Keeps the current context behind a static pointer, through which the rest of the bridge reaches
 * the activity, the root layout and the UI thread.
 */
#include "game/ads/portal/adrova_context.h"

#include "game/ads/portal/adrova_banner.h"
#include "game/ads/portal/adrova_vorn.h"

namespace game::Adrova {
namespace {

AdrovaContext* instance = nullptr;

}  // namespace

AdrovaContext::AdrovaContext(services::AdPlatform& platform, AdrovaClient& client, std::string videoPosId)
    : client(client), videoPosId(std::move(videoPosId)), currentActivity(platform) {
    instance = this;
}

AdrovaContext::~AdrovaContext() {
    // Draining comes first, because a listener that is still running may call RunOnUIThread, which
    // needs the instance. The video and the gravity are static and would otherwise carry over into
    // the next context.
    currentActivity.platform().worker().Drain();
    AdrovaVorn::video.reset();
    AdrovaBanner::gravity = AdrovaBanner::GRAVITY_TOP_CENTER;
    instance = nullptr;
}

AdrovaContext& AdrovaContext::GetInstance() {
    return *instance;
}

services::portal::Activity& AdrovaContext::GetActivity() {
    return GetInstance().currentActivity;
}

services::portal::ViewGroup& AdrovaContext::GetRootLayout() {
    return GetActivity().contentView();
}

void AdrovaContext::RunOnUIThread(services::AdPlatform::Task runnable) {
    GetActivity().runOnUiThread(std::move(runnable));
}

}  // namespace game::Adrova
