/*
 * Builds the panels of a first start as templates: the splash, the choice of language, the entry
 * of a name and the privacy statement. Each builder adds its panel component to the root, lays out
 * the widgets and stores in the panel's fields those it has to reach later. No click handlers are
 * connected here; the buttons are only handed to the panels.
 */
#include "content/ui/first_start/first_start.h"

#include <cmath>

#include "content/ui/first_start/sunset_drive.h"
#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "engine/motion/animator.h"
#include "game/ui/first_start/w_language_init.h"
#include "game/ui/first_start/w_privacy.h"
#include "game/ui/first_start/w_set_name.h"
#include "game/ui/first_start/w_start.h"

namespace content {
namespace {

using namespace game;

constexpr int kNameCharacters = 12;
constexpr float kPromptPulseSeconds = 1.8f;

void Pulse(Text& label) {
    const auto pose = [&label](float time) {
        // Opacity goes from 1 at the start to 0.64 at 0.9 s and back to 1 at 1.8 s. The loop lasts
        // exactly one period of the cosine, so it repeats without a jump.
        label.setColor(kWhite.WithAlpha(0.82f + 0.18f * std::cos(glm::radians(360 * time / kPromptPulseSeconds))));
    };
    // The pose refers to the label without owning it, so the animator sits on the label's own
    // object and shares its lifetime.
    label.object().Add<Animator>(Animation{.seconds = kPromptPulseSeconds, .loops = true, .pose = pose});
}

void BuildSplash(Object& root) {
    W_Start& panel = root.Add<W_Start>();
    AddSunsetDrive(root);
    PopIn(AddPicture(root, "Logo", at::Anchor({0.5f, 0.86f}, {1056, 240}), "pictures/logo"));
    panel.Prompt = AddLabel(AddSafeArea(root), "Prompt", at::Bottom({560, 90}, {0, 44}), TextKey::touch, theme::kTitle);
    Pulse(*panel.Prompt);
    panel.ScreenImage = AddBox(root, "ScreenImage").Add<Button>();
}

/// Each language is offered in its own words, under a character that its readers know at a glance.
Button& AddLanguageCard(Parent row, std::string name, const char* character, const char* language, Color color) {
    Button& card = AddCardButton(row, std::move(name), at::Centre({320, 330}));
    Image& disc = AddPicture(card, "Disc", at::Top({170, 170}, {0, 36}), "plates/button_round", color);
    AddLabel(disc, "Character", at::Fill(20, 26, 20, 14), character, theme::kHeading.Sized(88).Raised());
    AddLabel(card, "Language", at::AlongBottom(80, 30, 20), language, theme::kHeading.Sized(52));
    return card;
}

void BuildLanguageChoice(Object& root) {
    W_LanguageInit& panel = root.Add<W_LanguageInit>();
    AddDimmer(root, theme::kShade.WithAlpha(0));  // This is the first screen of all, so the splash stays bright.
    // The title is a literal and not a TextKey, because it has to show all three languages at
    // once, before one is chosen.
    Object& window = AddWindow(root, "Window", at::Bottom({1160, 480}, {0, theme::kMargin}), "语言 · Language · 언어");
    PopIn(window);
    Layout& row = AddRow(window, "Languages", at::Fill(0, theme::kMargin, 0, kWindowHead), 40);
    panel.chineseButton = AddLanguageCard(row, "chineseButton", "文", "简体中文", theme::kDanger);
    panel.englishButton = AddLanguageCard(row, "englishButton", "A", "English", theme::kSlate);
    panel.koreaButton = AddLanguageCard(row, "koreaButton", "한", "한국어", theme::kGo);
}

void BuildNamePanel(Object& root) {
    W_SetName& panel = root.Add<W_SetName>();
    AddDimmer(root);
    Object& window = AddWindow(root, "Window", at::Centre({1000, 500}, {0, -90}));
    PopIn(window);
    AddTitle(window, "titleText", TextKey::setName);
    panel.CloseButton = AddCloseButton(window);

    // Icon and field are both centred 178 below the top: 140 + 76 / 2 and 120 + 116 / 2. The field
    // starts 1000 - 80 - 740 = 180 from the left, 28 past the icon.
    AddIcon(window, at::TopLeft({76, 76}, {76, 140}), "user", theme::kMuted);
    panel.userName = AddField(window, "userName", at::TopRight({740, 116}, {80, 120}), kNameCharacters);
    // The field ends at 120 + 116 = 236, so the message sits 10 below it. It is fully set up here
    // but hidden, as no name has been tried yet.
    panel.nameTipText = AddLabel(window, "nameTipText", at::AlongTop(70, 246, 60), TextKey::failedNameNull,
                                 theme::kBody.Sized(34).In(theme::kDanger));
    panel.nameTipText->setShown(false);
    panel.OKButton = AddButton(window, "OKButton", at::Bottom(theme::kButtonSize, {0, 50}), TextKey::ok, {"check"});

    panel.PrivacyText = AddLabel(window, "PrivacyText", at::BottomRight({240, theme::kTouchSize}, {theme::kMargin, 58}),
                                 TextKey::privacy, theme::kNote.Sized(34).In(theme::kGold));
    // The button goes on the text's own object, so the panel can reach both through PrivacyText.
    panel.PrivacyText->object().Add<Button>();
}

// Only players who read Chinese are shown the link to it.
void BuildPrivacyStatement(Object& root) {
    W_Privacy& panel = root.Add<W_Privacy>();
    AddDimmer(root);
    Object& window = AddWindow(root, "Window", at::Centre({1400, 840}, {0, -20}));
    PopIn(window);
    AddTitle(window, "titleText", TextKey::privacy);
    panel.CloseButton = AddCloseButton(window);

    Image& well = AddPlate(window, "Well", at::Fill(50, 50, 50, kWindowHead + 10), Plate::Well);
    ScrollView& scroll = AddScrollList(well, "Statement", at::Fill(36, 24, 36, 24));
    // The height starts at 0 and grows with the text, so the scrolled area fits a statement of any
    // length. The text is read whenever the panel is built, not when the template is defined.
    AddLabel(scroll.content(), "InfoText", at::AlongTop(0), ReadResource("texts/privacy.txt"),
             theme::kBody.Sized(36).Left())
        .setGrow(Text::Grow::Height);
}

}  // namespace

void DefineFirstStart() {
    DefineTemplate("UI/W_Start", BuildSplash);
    DefineTemplate("UI/W_LanguageInit", BuildLanguageChoice);
    DefineTemplate("UI/W_SetName", BuildNamePanel);
    DefineTemplate("UI/W_Privacy", BuildPrivacyStatement);
}

}  // namespace content
