#include "game/core/language/language_text.h"

namespace game {

Handle<Text> LanguageText::text() {
    if (!text_) text_ = object().Get<Text>();
    return text_;
}

void LanguageText::SetLanguage(LanguageTextEnum lang) {
    languageTextEnum = lang;
    text()->setText(isFormat ? GetLanguage::Format(lang, formatStrs) : GetLanguage::GetLanguageString(lang));
}

void LanguageText::SetLanguage(LanguageTextEnum lang, std::vector<std::string> arguments) {
    isFormat = true;
    formatStrs = std::move(arguments);
    SetLanguage(lang);
}

void LanguageText::RefreshBelow(Handle<Object> root, Reach reach) {
    if (!root) return;
    for (const auto& each : root->GetBelow<LanguageText>(reach)) {
        const bool awaitsArguments = each->isFormat && each->formatStrs.empty();
        if (!awaitsArguments) each->SetLanguage(each->languageTextEnum);
    }
}

void LanguageText::OnCreate() {
    if (isInit) SetLanguage(languageTextEnum);
}

}  // namespace game
