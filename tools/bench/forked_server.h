#pragma once

#include <string>

#include "server/server.h"

namespace bench {

/// A server in a process of its own, so that its memory and processor time can be told from the load's.
class ForkedServer {
public:
    /// Whether the limits per address hold, or are lifted so that a whole crowd can come from this one machine.
    enum class AddressLimits { Lifted, AsShipped };

    explicit ForkedServer(const server::ServerOptions& options = {}, AddressLimits limits = AddressLimits::Lifted);
    ~ForkedServer();
    ForkedServer(const ForkedServer&) = delete;
    ForkedServer& operator=(const ForkedServer&) = delete;

    const std::string& url() const { return url_; }
    double PeakMebibytes() const;
    double ResidentMebibytes() const;
    double ProcessorSeconds() const;

private:
    int process_;
    std::string url_;
};

}  // namespace bench
