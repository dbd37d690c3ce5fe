#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace protocol::rooms {

using Vector = std::array<float, 3>;

/// What a property, an entry of an event or an element of streamed state can hold.
using Value = std::variant<bool, std::int32_t, float, std::string, Vector>;

/// The value if it is a T and every number in it is finite. Values come from other players, so this is how to read one.
template <class T>
std::optional<T> As(const Value& value) {
    const T* held = std::get_if<T>(&value);
    if (!held) return std::nullopt;
    if constexpr (std::is_same_v<T, float>) {
        if (!std::isfinite(*held)) return std::nullopt;
    } else if constexpr (std::is_same_v<T, Vector>) {
        for (const float coordinate : *held) {
            if (!std::isfinite(coordinate)) return std::nullopt;
        }
    }
    return *held;
}

/// A few values by key, in the order in which their keys were first set.
class Table {
public:
    using Entry = std::pair<std::string, Value>;

    Table() = default;
    Table(std::initializer_list<std::pair<std::string_view, Value>> entries);

    void Set(std::string_view key, Value value);
    void Merge(const Table& changes);

    /// Null when the key is absent. The pointer lasts until the table changes.
    const Value* Find(std::string_view key) const;

    /// None when the key is absent or its value is not a sound T.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const Value* value = Find(key);
        return value ? As<T>(*value) : std::nullopt;
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const Table&) const = default;

private:
    std::vector<Entry> entries_;
};

/// For logs and diagnostic labels.
std::string ToString(const Value& value);
std::string ToString(const Table& table);

}  // namespace protocol::rooms
