/*
 * Looks up interface texts by key in the current language table and fills the numbered
 * placeholders in them. The first lookup may load the table, and a std::exception from that is
 * logged and answered with an empty text instead of reaching the caller.
 */
#include "game/core/language/get_language.h"

#include <charconv>

#include "engine/core/log.h"
#include "game/core/config/get_config.h"

namespace game {

std::string GetLanguage::GetLanguageString(LanguageTextEnum lang) {
    const int key = static_cast<int>(lang);
    if (key < 0 || key >= kLanguageTextCount) return {};
    try {
        return GetConfig::Inst().languagesConfig().GetCfg().texts[key];
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return {};
    }
}

std::string GetLanguage::Format(LanguageTextEnum lang, const std::vector<std::string>& arguments) {
    return FormatPattern(GetLanguageString(lang), arguments);
}

std::string FormatPattern(const std::string& pattern, const std::vector<std::string>& arguments) {
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        std::size_t index = 0;
        // from_chars reports failure without throwing. The digits count as a placeholder only when
        // a '}' follows them directly, so "{x}" and "{1" are copied as they stand.
        const auto number = std::from_chars(at + 1, end, index);
        if (*at != '{' || number.ec != std::errc() || number.ptr == end || *number.ptr != '}') {
            text += *at;
        } else if (index < arguments.size()) {
            text += arguments[index];
            // This leaves at on the '}', which the loop's ++at then steps over. The pattern "{0}
            // of {1}" with the arguments 3 and 8 gives "3 of 8". Inserted text is not scanned
            // again, so braces inside an argument survive.
            at = number.ptr;
        } else {
            LogError("the text \"{}\" needs more than {} arguments", pattern, arguments.size());
            return pattern;
        }
    }
    return text;
}

}  // namespace game
