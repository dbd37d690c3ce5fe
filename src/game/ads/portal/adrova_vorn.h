#pragma once

#include <memory>
#include <string>

#include "game/ads/portal/adrova_video.h"
#include "game/core/game_inst.h"

namespace game::Adrova {

struct AdrovaVorn : DataInst<AdrovaVorn> {
    /// None until the portal's network has started.
    static inline std::unique_ptr<AdrovaVideo> video;
};

/// Makes the adverts once the network has started. After a failed start there are none for the run.
class OnArInitListenerProxy_Vorn final : public services::portal::InitListener {
public:
    void onSucceed() override;
    void onFailed(const std::string&) override {}
};

}  // namespace game::Adrova
