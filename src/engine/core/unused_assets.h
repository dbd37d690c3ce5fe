#pragma once

#include "engine/core/assets.h"

namespace engine {

/// Frees the assets whose paths begin with `prefix` and that nothing else holds. They are made again when next loaded.
template <class T>
void ReleaseUnused(std::string_view prefix) {
    for (auto& [path, entry] : Local<detail::AssetTable<T>>().entries) {
        if (path.starts_with(prefix) && entry.made.use_count() == 1) entry.made.reset();
    }
}

}  // namespace engine
