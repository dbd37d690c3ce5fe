#include "protocol/rooms/table.h"

#include <algorithm>

#include <fmt/core.h>

namespace protocol::rooms {

Table::Table(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

void Table::Set(std::string_view key, Value value) {
    const auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (entry == entries_.end()) {
        entries_.emplace_back(key, std::move(value));
    } else {
        entry->second = std::move(value);
    }
}

void Table::Merge(const Table& changes) {
    for (const auto& [key, value] : changes) Set(key, value);
}

const Value* Table::Find(std::string_view key) const {
    for (const Entry& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

std::string ToString(const Value& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_same_v<T, Vector>) {
                return fmt::format("({}, {}, {})", held[0], held[1], held[2]);
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

std::string ToString(const Table& table) {
    std::string text;
    for (const auto& [key, value] : table)
        text += fmt::format("{}{}={}", text.empty() ? "" : ", ", key, ToString(value));
    return "{" + text + "}";
}

}  // namespace protocol::rooms
