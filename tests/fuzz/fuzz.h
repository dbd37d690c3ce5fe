#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What every *_fuzz.cpp defines.

/// Takes any bytes at all. It reports a fault by crashing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

/// Well-formed inputs for the driver to spoil.
std::vector<std::string> Seeds();

}  // namespace fuzz
