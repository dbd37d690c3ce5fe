#pragma once

#include <string>

#include "server/server.h"

namespace bench {

/// A server in a process of its own, so that its memory and processor time can be told from the load's.
class ForkedServer {
public:
    explicit ForkedServer(const server::ServerOptions& options = {});
    ~ForkedServer();
    ForkedServer(const ForkedServer&) = delete;
    ForkedServer& operator=(const ForkedServer&) = delete;

    const std::string& url() const { return url_; }
    double PeakMebibytes() const;
    double ProcessorSeconds() const;

private:
    int process_;
    std::string url_;
};

}  // namespace bench
