#pragma once

#include <string>

#include "services/ads/portal_network.h"

namespace game::Adrova {

/// The portal's one rewarded video, which serves every slot and loads by itself.
class AdrovaVideo {
public:
    explicit AdrovaVideo(std::string posId);

    /// Only logs when the network has no video ready.
    void show();

    const std::string posId;

private:
    services::portal::VideoAd videoAd;
};

}  // namespace game::Adrova
