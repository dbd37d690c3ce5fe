/*
 * Writes the text for a key into the widget on the same object and records the language change
 * count at that moment. Creation, refills and the overload with arguments end in the one-argument
 * SetLanguage, so the count is recorded in one place, and OnEnable compares it with the present
 * one to find a stale widget.
 */
#include "game/core/language/language_text.h"

#include "game/core/config/get_config.h"

namespace game {

Handle<Text> LanguageText::text() {
    if (!text_) text_ = object().Get<Text>();
    return text_;
}

void LanguageText::SetLanguage(LanguageTextEnum lang) {
    languageTextEnum = lang;
    text()->setText(isFormat ? GetLanguage::Format(lang, formatStrs) : GetLanguage::GetLanguageString(lang));
    filledInLanguage_ = GetConfig::Inst().languageChanges();
}

void LanguageText::SetLanguage(LanguageTextEnum lang, std::vector<std::string> arguments) {
    // Both members stay set, so a later refill formats the same arguments into the new language's
    // pattern.
    isFormat = true;
    formatStrs = std::move(arguments);
    SetLanguage(lang);
}

void LanguageText::RefreshBelow(Handle<Object> root, Reach reach) {
    if (!root) return;
    for (const auto& each : root->GetBelow<LanguageText>(reach)) each->Refill();
}

void LanguageText::OnCreate() {
    if (isInit) SetLanguage(languageTextEnum);
}

void LanguageText::OnEnable() {
    // One that was never filled still shows what its widget held.
    if (filledInLanguage_ && *filledInLanguage_ != GetConfig::Inst().languageChanges()) Refill();
}

void LanguageText::Refill() {
    // Without this test, a pattern still waiting for its arguments would be logged as lacking them
    // and shown with its raw {0}.
    const bool awaitsArguments = isFormat && formatStrs.empty();
    if (!awaitsArguments) SetLanguage(languageTextEnum);
}

}  // namespace game
