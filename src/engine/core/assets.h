#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/local.h"

// Clips, sprites, meshes and the like, by resource path. Each is made on first use and then shared.
namespace engine {

/// Makes the T at a path that nobody defined; none by default. Types that can be read from files specialise it.
template <class T>
std::shared_ptr<T> ReadAsset(const std::string& /*path*/) {
    return nullptr;
}

namespace detail {

template <class T>
struct AssetTable {
    struct Entry {
        std::function<std::shared_ptr<T>()> make;
        std::shared_ptr<T> made;
    };
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace detail

template <class T>
void Define(std::string path, std::function<std::shared_ptr<T>()> make) {
    Local<detail::AssetTable<T>>().entries[std::move(path)] = {std::move(make), nullptr};
}

/// None when there is no such asset.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    auto& entry = Local<detail::AssetTable<T>>().entries[path];
    if (!entry.made) entry.made = entry.make ? entry.make() : ReadAsset<T>(path);
    return entry.made;
}

/// The asset at `path`, made by `make` if this is its first use.
template <class T, class Make>
std::shared_ptr<T> LoadOrMake(const std::string& path, Make&& make) {
    auto& entry = Local<detail::AssetTable<T>>().entries[path];
    if (!entry.made) entry.made = make();
    return entry.made;
}

/// The bytes of a file in the resource folder. Throws, naming the file, when it cannot be read.
std::string ReadResource(const std::string& fileName);

}  // namespace engine
