/*
 * Parses a room filter such as "C0 = 1 AND C1 >= 5" into comparisons and tests a room's properties
 * against them. Parse drives a Scanner that consumes the text from the front, and it refuses the
 * whole text if a piece is missing or something is left over. Matches then needs every comparison
 * to hold.
 */
#include "server/rooms/filter.h"

#include <algorithm>
#include <charconv>

namespace server::rooms {
namespace {

struct Operator {
    std::string_view sign;
    bool (*holds)(std::int32_t, std::int32_t);
};

/// Longer signs come before those they begin with.
constexpr Operator kOperators[] = {
    {">=", [](std::int32_t a, std::int32_t b) { return a >= b; }},
    {"<=", [](std::int32_t a, std::int32_t b) { return a <= b; }},
    {"!=", [](std::int32_t a, std::int32_t b) { return a != b; }},
    {"<>", [](std::int32_t a, std::int32_t b) { return a != b; }},
    {"=", [](std::int32_t a, std::int32_t b) { return a == b; }},
    {">", [](std::int32_t a, std::int32_t b) { return a > b; }},
    {"<", [](std::int32_t a, std::int32_t b) { return a < b; }},
};

/// Takes pieces off the front of a text, skipping the spaces before each.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    // Only the space character is skipped, so a tab makes the next piece fail.
    bool AtEnd() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        return rest_.empty();
    }

    // Matches a bare prefix, case included and with no word boundary: "C0=1ANDC1=2" parses, but a
    // lower-case "and" does not.
    bool Take(std::string_view word) {
        if (AtEnd() || !rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    const Operator* TakeOperator() {
        for (const Operator& candidate : kOperators) {
            if (Take(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    // A minus sign is accepted and a plus sign is not. A number outside 32 bits is an error and
    // gives none.
    std::optional<std::int32_t> TakeNumber() {
        if (AtEnd()) return std::nullopt;
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc()) return std::nullopt;
        rest_.remove_prefix(end - rest_.data());
        return number;
    }

private:
    std::string_view rest_;
};

}  // namespace

std::optional<Filter> Filter::Parse(std::string_view text) {
    Scanner scanner(text);
    Filter filter;
    // An empty text or a lone number leaves no comparisons, and such a filter matches every room.
    if (!scanner.AtEnd() && !scanner.TakeNumber()) {
        do {
            const char* column = scanner.Take("C0") ? "C0" : scanner.Take("C1") ? "C1" : nullptr;
            const Operator* comparison = scanner.TakeOperator();
            const std::optional<std::int32_t> operand = scanner.TakeNumber();
            // The three pieces are judged together: in "C2 = 1" no column is taken, the operator
            // then fails at the "C", and the text is refused.
            if (!column || !comparison || !operand) return std::nullopt;
            filter.comparisons_.push_back({column, comparison->holds, *operand});
        } while (scanner.Take("AND"));
    }
    if (!scanner.AtEnd()) return std::nullopt;
    return filter;
}

bool Filter::Matches(const protocol::rooms::Table& properties) const {
    return std::all_of(comparisons_.begin(), comparisons_.end(), [&](const Comparison& comparison) {
        const auto value = properties.Get<std::int32_t>(comparison.column);
        // Where Get yields no value the comparison fails, even for "!=".
        return value && comparison.holds(*value, comparison.operand);
    });
}

}  // namespace server::rooms
