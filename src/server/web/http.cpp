/*
 * Builds plain text responses and takes URL-encoded input apart; FormField finds a raw value and
 * leaves its escapes to DecodePercent.
 */
#include "server/web/http.h"

#include <algorithm>
#include <charconv>

namespace server {

HttpResponse HttpResponse::Text(unsigned status, std::string text, std::string type) {
    return {status, {{"Content-Type", std::move(type)}}, std::make_shared<const std::string>(std::move(text))};
}

std::optional<std::string> DecodePercent(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '%') {
            // An escape cut off by the end of the text, such as "%4", leaves fewer than two digits
            // here, so the length check below rejects it.
            const std::string_view digits = text.substr(at + 1, 2);
            const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
            if (end - digits.data() != 2) return std::nullopt;
            at += 2;
        }
        if (byte == 0) return std::nullopt;
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

std::string FormField(std::string_view form, std::string_view name) {
    const std::string prefix = std::string(name) + "=";
    // Only the start of a field is compared, so "ab=1" is not taken for b, and the first of
    // several equal names wins.
    while (!form.starts_with(prefix)) {
        const std::size_t separator = form.find('&');
        if (separator == std::string_view::npos) return {};
        form.remove_prefix(separator + 1);
    }
    std::string value(form.substr(0, form.find('&')).substr(prefix.size()));
    // Plus signs must go before the escapes are decoded: for b, "a=1&b=x+y%2Bz" gives "x y+z",
    // whereas the other order would turn the encoded plus into a space too.
    std::replace(value.begin(), value.end(), '+', ' ');
    return DecodePercent(value).value_or("");
}

}  // namespace server
