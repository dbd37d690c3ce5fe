#pragma once

namespace game::Adrova {

/// What the bridge asks of the ad manager, always on the main thread.
class AdrovaClient {
public:
    virtual bool isOpenBanner() const = 0;
    virtual void RequestBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void DelayWatchADSuccess() = 0;

protected:
    ~AdrovaClient() = default;
};

}  // namespace game::Adrova
