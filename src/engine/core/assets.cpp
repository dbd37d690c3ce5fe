/*
 * Reads a file through the host's resources and turns a missing one into an exception with its
 * name.
 */
#include "engine/core/assets.h"

#include <stdexcept>

#include "engine/host/host.h"

namespace engine {

std::string ReadResource(const std::string& fileName) {
    auto bytes = host().resources().Read(fileName);
    if (!bytes) throw std::runtime_error(fileName + ": the resource is missing");
    return std::move(*bytes);
}

}  // namespace engine
