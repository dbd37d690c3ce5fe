#pragma once

#include <string>

#include "services/ads/portal_network.h"

namespace game::Adrova {

/// The portal's interstitial, which loads by itself.
class AdrovaInterstitial {
public:
    explicit AdrovaInterstitial(std::string posId);

    void show();

    const std::string posId;

private:
    services::portal::InterstitialAd interstitialAd;
};

}  // namespace game::Adrova
