#pragma once

#include "engine/core/log.h"
#include "services/multiplayer/multiplayer_client.h"

namespace services {

template <class... Parameters, class... Arguments>
void MultiplayerClient::Notify(void (MultiplayerListener::*callback)(Parameters...), const Arguments&... arguments) {
    // By index and up to the present size: a callback may add listeners and remove them.
    for (std::size_t index = 0, count = listeners_.size(); index < count; ++index) {
        if (MultiplayerListener* listener = listeners_[index]; listener && listener->listening()) {
            engine::Guarded([&] { (listener->*callback)(arguments...); });
        }
    }
}

}  // namespace services
