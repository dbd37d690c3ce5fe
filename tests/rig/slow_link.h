#pragma once

#include <chrono>
#include <string>
#include <thread>

namespace rig {

/// A loopback address that leads to a server, with everything held back for a while in each direction.
class SlowLink {
public:
    /// The server sees every connection come from `from`, a loopback address.
    SlowLink(const std::string& serverUrl, std::chrono::milliseconds delay, const std::string& from = "127.0.0.1");
    ~SlowLink();

    const std::string& url() const { return url_; }

private:
    int listener_;
    std::string url_;
    std::jthread thread_;
};

}  // namespace rig
