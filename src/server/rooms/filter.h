#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/rooms/table.h"

namespace server::rooms {

/// Which rooms a list or a random join wants: comparisons of C0 and C1 with whole numbers, joined by AND, as in
/// "C0 >=0 AND C1=1". A bare number, or nothing at all, matches every room.
class Filter {
public:
    static std::optional<Filter> Parse(std::string_view text);

    /// A room that lacks a compared column does not match.
    bool Matches(const protocol::rooms::Table& properties) const;

private:
    struct Comparison {
        std::string column;
        bool (*holds)(std::int32_t value, std::int32_t operand);
        std::int32_t operand;
    };

    std::vector<Comparison> comparisons_;
};

}  // namespace server::rooms
