#pragma once

#include <stdexcept>

namespace server {

/// A request that is turned down. Its text goes to the client; that of any other exception goes only to the log.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace server
