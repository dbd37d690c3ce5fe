#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace bench {

/// The value below which that share of the values lie: 0.5 gives the median and 1 the greatest. With none, it is
/// endless, as a time that never came.
template <class Value>
Value Percentile(std::vector<Value> values, double share) {
    if (values.empty()) return std::numeric_limits<Value>::infinity();
    const auto at = values.begin() + std::min(values.size() - 1, static_cast<std::size_t>(values.size() * share));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

/// The times, with one endless time for each that was due and never came.
template <class Value>
std::vector<Value> CountingTheMissing(std::vector<Value> times, std::size_t due) {
    times.resize(std::max(times.size(), due), std::numeric_limits<Value>::infinity());
    return times;
}

}  // namespace bench
