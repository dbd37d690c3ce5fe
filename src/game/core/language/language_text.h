#pragma once

#include <optional>

#include "engine/ui/text.h"
#include "game/core/language/get_language.h"

namespace game {

/// Fills the text widget on its object from the language table, and can do so again when the language changes.
class LanguageText : public GameInst<LanguageText> {
public:
    explicit LanguageText(LanguageTextEnum key = {}) : languageTextEnum(key) {}

    LanguageTextEnum languageTextEnum;
    bool isInit = true;  ///< Whether it fills the widget when it is created.
    bool isFormat = false;
    std::vector<std::string> formatStrs;

    Handle<Text> text();

    void SetLanguage(LanguageTextEnum lang);
    /// The same, formatted with `arguments` from now on.
    void SetLanguage(LanguageTextEnum lang, std::vector<std::string> arguments);

    /// Fills every LanguageText on and below `root` again. A root that is none is passed over.
    static void RefreshBelow(Handle<Object> root, Reach reach);

protected:
    void OnCreate() override;
    /// A text that was hidden while the language changed catches up as it is shown.
    void OnEnable() override;

private:
    /// Fills the widget again with its own key, unless its arguments have yet to be given.
    void Refill();

    Handle<Text> text_;
    std::optional<int> filledInLanguage_;  // The table's count of changes when the widget was last filled.
};

}  // namespace game
