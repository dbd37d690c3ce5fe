#pragma once

#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "game/cloud/game_score.h"
#include "game/core/language/language_text_enum.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_SetNameData : UIPanelData {};

/// Checks the name that the player types, and saves it in the store and in the player's row, which the first save
/// creates.
class W_SetName : public GamePanel<W_SetNameData> {
public:
    static constexpr const char* NAME = "W_SetName";

    Handle<InputField> userName;
    Handle<Text> nameTipText;
    Handle<Text> PrivacyText;  ///< Its object is a button too.
    Handle<Button> OKButton, CloseButton;

    /// The check that editing ends with, of the name without the white space around it. Only a name that has passed
    /// it can be saved.
    void SetName(const std::string& typed);

protected:
    void InitUI() override;
    void OnShow() override;

private:
    void Judge(const std::string& name, const std::vector<GameScore>& namesakes);
    void Accept(const std::string& name);
    void Reject(LanguageTextEnum reason);
    void ShowTip(LanguageTextEnum tip);
    void Save();

    std::string lastName;    // What the field falls back to.
    std::string changeName;  // The name that passed the check.
};

}  // namespace game::inline Kelpra::inline Example
