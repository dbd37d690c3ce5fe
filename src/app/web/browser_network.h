/*
 * Gives the engine sockets and an online state that come from the browser.
 */
#pragma once

#include "engine/host/network.h"

namespace app {

class BrowserNetwork final : public engine::Network {
public:
    std::unique_ptr<engine::Socket> Connect(const std::string& url) override;
    bool reachable() const override;
};

}  // namespace app
