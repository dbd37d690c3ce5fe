#pragma once

#include <string>

#include "game/ads/portal/adrova_client.h"
#include "services/ads/portal_views.h"

/// The bridge to the game portal's ad network. The network calls its listeners on another thread, and each hands its
/// work to the UI thread, which is the main thread. So the bridge's state is never shared and needs no lock.
namespace game::Adrova {

/// The bridge's surroundings. One exists while the portal's network is in use, and everything else in the bridge
/// needs it. The client and the platform must outlive it.
class AdrovaContext {
public:
    AdrovaContext(services::AdPlatform& platform, AdrovaClient& client, std::string videoPosId);
    AdrovaContext(const AdrovaContext&) = delete;
    AdrovaContext& operator=(const AdrovaContext&) = delete;
    /// Waits for the listeners that are running on the other thread.
    ~AdrovaContext();

    static AdrovaContext& GetInstance();
    static services::portal::Activity& GetActivity();
    static services::portal::ViewGroup& GetRootLayout();

    /// Any thread may call it.
    static void RunOnUIThread(services::AdPlatform::Task runnable);

    AdrovaClient& client;
    const std::string videoPosId;

private:
    services::portal::Activity currentActivity;
};

}  // namespace game::Adrova
