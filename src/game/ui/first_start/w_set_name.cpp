#include "game/ui/first_start/w_set_name.h"

#include "engine/host/host.h"
#include "game/cloud/backend.h"
#include "game/cloud/player_row.h"
#include "game/core/language/language_text.h"
#include "game/core/panels/ui_mgr.h"
#include "game/core/user_info.h"
#include "game/ui/first_start/name_fault.h"
#include "game/ui/first_start/w_privacy.h"
#include "game/ui/first_start/word_list.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/frame/w_top_ui.h"
#include "protocol/names.h"

namespace game::inline Kelpra::inline Example {
namespace {

using Written = Answer<services::TableRow>;

void RefreshTopBar() {
    if (MainUIManager::inst) MainUIManager::inst->SetTopUI();
}

void UpdateRow(const std::string& rowId, const GameScore& record) {
    UserInfo::bmobPlexa()->Update(GameScore::TABLENAME, rowId, record, [rowId](const Written& answer) {
        if (LogUpdate(answer)) return RefreshTopBar();
        // The new row is made under the name just saved, with the player's bests.
        if (IsRowRefused(answer.error, rowId)) RemakePlayerRow(rowId);
    });
}

}  // namespace

void W_SetName::InitUI() {
    userName->onEndEdit.Add(*this, &W_SetName::SetName);
    OnClick(PrivacyText->object().Get<Button>(), [] { UIMgr::OpenPanel<W_Privacy>(UILevel::AlwayTop); });
    OnClick(OKButton, [this] { Save(); });
    CloseOnClick(CloseButton);
}

void W_SetName::OnShow() {
    if (const std::string stored = UserInfo::Inst().userName(); !stored.empty()) {
        lastName = stored;
        userName->setText(stored);
    }
    OKButton->setInteractable(false);
    PrivacyText->setShown(UserInfo::isChinese());
}

void W_SetName::SetName(const std::string& typed) {
    // Spaces and characters that draw nothing around a name would stand on the boards as part of it, and such a
    // character inside would let the name pass for another.
    const std::string str(protocol::TrimName(typed));
    if (const std::optional<TextKey> fault = NameFault(str)) return Reject(*fault);
    if (!host().network().reachable()) return Reject(TextKey::failedNameNetwork);
    if (WordList().Blocks(str)) return Reject(TextKey::minganci);

    // The press that ended the editing may be on OK, which would save the name checked before this one.
    if (str != changeName) OKButton->setInteractable(false);
    const auto onAnswer = [this, str](const Answer<std::vector<GameScore>>& answer) {
        QueryFailed(answer.error) ? Reject(TextKey::failedName) : Judge(str, answer.value);
    };
    UserInfo::bmobPlexa()->Find<GameScore>(GameScore::TABLENAME, {.where = {{"playername", str}}},
                                           WhileAlive(onAnswer));
}

void W_SetName::Judge(const std::string& name, const std::vector<GameScore>& namesakes) {
    for (const GameScore& row : namesakes) {
        const std::string rowName = row.playerName.value_or("");
        LogFetched(rowName.empty() ? row.objectId.value_or("") : rowName);
        if (rowName == name) return Reject(TextKey::failedNameHave);
    }
    Accept(name);
}

void W_SetName::Accept(const std::string& name) {
    nameTipText->setShown(false);
    lastName = changeName = name;
    userName->setText(name);
    OKButton->setInteractable(true);
}

void W_SetName::Reject(LanguageTextEnum reason) {
    ShowTip(reason);
    userName->setText(lastName);
    OKButton->setInteractable(false);
}

void W_SetName::ShowTip(LanguageTextEnum tip) {
    nameTipText->setShown(true);
    nameTipText->object().Get<LanguageText>()->SetLanguage(tip);
}

void W_SetName::Save() {
    if (const std::optional<TextKey> fault = NameFault(userName->text())) return ShowTip(*fault);
    // Stored first, since a row that the server refuses is made again under the stored name.
    UserInfo::Inst().setUserName(lastName);
    GameScore record;
    record.playerName = changeName;
    const std::string rowId = store().GetText(UserInfo::OBJECTID);
    rowId.empty() ? CreatePlayerRow(record) : UpdateRow(rowId, record);

    nameTipText->setShown(false);
    if (const auto topBar = UIMgr::GetPanel<W_TopUI>()) topBar->Name->setPlainText(lastName);
    CloseSelf();
}

}  // namespace game::inline Kelpra::inline Example
