/*
 * Drives buttons, fields, sliders and lists with posted input and compares the events they fire,
 * in order. Listeners add words to one shared text, and Heard returns that text and empties it, so
 * a check covers what happened since the one before. Positions for input are in screen pixels, and
 * one pixel is two canvas units here.
 */
#include "engine/ui/button_key.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "widget_test.h"

namespace engine {
namespace {

class Controls : public WidgetTest {
protected:
    // Writes +name for a press, -name for a release and the bare name for a click.
    Button& Noted(Button& button, const std::string& name) {
        Note(button.onPress, "+" + name);
        Note(button.onRelease, "-" + name);
        Note(button.onClick, name);
        return button;
    }

    InputField& PutField() {
        Handle<InputField> field;
        // Build holds back the creation calls until the lambda returns, so the field has its label
        // by then.
        Build([&] {
            field = Put<InputField>({0, 300}, {600, 100});
            field->label = Put<Text>(field->object(), {}, {600, 100});
        });
        Note(field->onEndEdit, "end");
        return *field;
    }
};

TEST_F(Controls, FingersWorkSideBySideAndClickOnlyWhereTheyPressed) {
    Button& a = Noted(Put<Button>({-300, 0}), "a");
    Button& b = Noted(Put<Button>({300, 0}), "b");
    Send(Kind::PointerDown, On(a), 1);
    Send(Kind::PointerDown, On(b), 2);
    Send(Kind::PointerDown, On(a), 3);
    EXPECT_EQ(Heard(), "+a +b");
    // Finger 3 still holds a, so lifting finger 1 is silent. Finger 2 pressed b and is lifted over
    // a, which releases b without a click. The last finger on a brings release and click.
    Send(Kind::PointerUp, On(a), 1);
    Send(Kind::PointerUp, On(a), 2);
    Send(Kind::PointerUp, On(a), 3);
    EXPECT_EQ(Heard(), "-b -a a");

    Send(Kind::PointerDown, On(a));
    Send(Kind::PointerCancel, On(a));
    EXPECT_EQ(Heard(), "+a -a");
}

TEST_F(Controls, HidingOrSwitchingOffAHeldButtonReleasesItWithoutAClick) {
    Button& a = Noted(Put<Button>(), "a");
    Send(Kind::PointerDown, On(a));
    a.setShown(false);
    EXPECT_EQ(Heard(), "+a -a");
    Step();
    a.setShown(true);
    Send(Kind::PointerUp, On(a));
    EXPECT_EQ(Heard(), "");

    Send(Kind::PointerDown, On(a));
    a.setInteractable(false);
    Send(Kind::PointerUp, On(a));
    EXPECT_EQ(Heard(), "+a -a");
}

TEST_F(Controls, WhatIsOnTopTakesTheTouch) {
    Button& under = Noted(Put<Button>(), "under");
    Image& sheet = Put<Image>();
    EXPECT_EQ(HitTest(On(under)).get(), &under.object());
    sheet.blocksPointer = true;
    EXPECT_EQ(HitTest(On(under)).get(), &sheet.object());
    sheet.object().Add<Group>().takesPointers = false;
    EXPECT_EQ(HitTest(On(under)).get(), &under.object());

    Noted(Put<Button>(), "off").setInteractable(false);
    Tap(On(under));
    EXPECT_EQ(Heard(), "");
    canvas->object().Get<Raycaster>()->setEnabled(false);
    EXPECT_FALSE(HitTest(On(under)));
}

TEST_F(Controls, AKeyWorksItsButtonOnlyWhileAFingerCould) {
    Button& pedal = Noted(Put<Button>(), "pedal");
    pedal.object().Add<ButtonKey>(Key::Up);
    Button& cover = Put<Button>();
    Send({.kind = Kind::KeyDown, .key = Key::Up});
    EXPECT_EQ(Heard(), "");
    // The key is still down, so the pedal is pressed once nothing lies over it, and released again
    // when the cover returns.
    cover.setShown(false);
    Step();
    EXPECT_EQ(Heard(), "+pedal");
    cover.setShown(true);
    Step();
    EXPECT_EQ(Heard(), "-pedal");
}

TEST_F(Controls, AKeyThatIsUpDoesNotLetGoForTheMouse) {
    constexpr int kMouse = -1;
    Button& pedal = Noted(Put<Button>(), "pedal");
    pedal.object().Add<ButtonKey>(Key::Up);
    Send(Kind::PointerDown, On(pedal), kMouse);
    // In this frame the key is up, which must not count as letting go, since the mouse holds the
    // button.
    Step();
    EXPECT_EQ(Heard(), "+pedal");
}

TEST_F(Controls, OneStrokeDoesNotBothOpenAndCloseAWindow) {
    Button& open = Put<Button>();
    Button& close = Put<Button>();
    for (Button* button : {&open, &close}) button->object().Add<ButtonKey>(Key::Escape);
    open.onClick.Add(open, [&] { close.setShown(true); });
    close.onClick.Add(close, [&] { close.setShown(false); });
    close.setShown(false);
    // open answers first and shows close, which has the same key. close must wait for the next
    // stroke, and by then it covers open.
    Stroke(Key::Escape);
    EXPECT_TRUE(close.running());
    Stroke(Key::Escape);
    EXPECT_FALSE(close.running());
}

TEST_F(Controls, ValuesFireOnlyWhenTheyChange) {
    Toggle& toggle = Put<Toggle>({0, 300});
    Slider& slider = Put<Slider>({0, 0}, {400, 100});
    Dropdown& dropdown = Put<Dropdown>({0, -400});
    Note(toggle.onChanged, "toggle");
    Note(slider.onChanged, "slider");
    Note(dropdown.onChanged, "dropdown");
    dropdown.setOptions({"a", "b", "c"});
    for (int twice = 0; twice < 2; ++twice) {
        toggle.setIsOn(true);
        // 7 is cut to the top of the range, 1, and for the dropdown to the last index, 2. The
        // second round changes nothing and stays silent.
        slider.setValue(7);
        dropdown.setValue(7);
    }
    EXPECT_EQ(Heard(), "toggle=true slider=1 dropdown=2");

    Tap(On(toggle));
    // The slider is 200 pixels wide, so 50 left of the middle is a quarter of the way.
    Tap(On(slider) - vec2(50, 0));
    Tap(On(dropdown));
    Tap(ScreenRect(*canvas->object().FindChild("Dropdown List/Options/b")).centre());
    EXPECT_EQ(Heard(), "toggle=false slider=0.25 dropdown=1");
    EXPECT_FALSE(canvas->object().FindChild("Dropdown List"));
}

TEST_F(Controls, EditingEndsBeforeTheClickThatTookTheFocusAndNeverFromCode) {
    InputField& field = PutField();
    Button& ok = Noted(Put<Button>(), "ok");
    field.setText("Al");
    Tap(On(field) + vec2(100, 0));
    Send({.kind = Kind::Text, .text = "ex"});
    Tap(On(ok));
    EXPECT_EQ(Heard(), "end=Alex +ok -ok ok");
}

TEST_F(Controls, ThePressThatEndsEditingClicksAButtonThatComesOnBeforeItIsLifted) {
    InputField& field = PutField();
    Button& ok = Noted(Put<Button>(), "ok");
    const auto press = [&](bool onByThen) {
        ok.setInteractable(false);
        // ok is off when pressed, so there is no +ok. The click on lifting is given just where
        // this press also ended an edit.
        Send(Kind::PointerDown, On(ok));
        ok.setInteractable(onByThen);
        Send(Kind::PointerUp, On(ok));
        return Heard();
    };
    EXPECT_EQ(press(true), "");
    field.Focus();
    EXPECT_EQ(press(false), "end=");
    field.Focus();
    EXPECT_EQ(press(true), "end= ok");
}

TEST_F(Controls, AFieldEditsCharactersNotBytesAndKeepsTheKeysToItself) {
    InputField& field = PutField();
    field.characterLimit = 3;
    Noted(Put<Button>(), "back").object().Add<ButtonKey>(Key::Escape);
    field.Focus();
    Send({.kind = Kind::Composition, .text = "ni"});
    Stroke(Key::Return);
    EXPECT_EQ(field.label->text(), "ni");
    EXPECT_EQ(field.text(), "");

    // The line break is dropped and the limit of 3 leaves out the last character. Left and
    // Backspace then remove the middle one, and two characters remain, hence two dots.
    Send({.kind = Kind::Text, .text = "你\n好한국"});
    Stroke(Key::Left);
    Stroke(Key::Backspace);
    field.secret = true;
    Stroke(Key::Escape);
    EXPECT_EQ(Heard(), "end=你한");
    EXPECT_EQ(field.label->text(), "••");
}

TEST_F(Controls, DraggingAListScrollsItInsteadOfClickingARow) {
    ScrollView& view = Put<ScrollView>({}, {400, 400});
    Layout& column = Put<Layout>(view.object(), {}, {400, 0}, Axis::Vertical);
    column.fitsContent = true;
    column.rect().setPivot({0.5f, 1});
    std::vector<Handle<Button>> rows;
    // Twenty rows of 100 give 2000 units in a view of 400, so rows 0 to 3 are visible at first and
    // the largest offset is 1600.
    for (int i = 0; i < 20; ++i) rows.push_back(Noted(Put<Button>(column.object(), {}, {400, 100}), "row"));
    EXPECT_FALSE(HitTest(On(*rows[4])));

    const vec2 start = On(*rows[3]);
    Send(Kind::PointerDown, start);
    // 100 pixels are 200 units. The drag takes the press from the row, which is released without a
    // click.
    Send(Kind::PointerMove, start + vec2(0, 100));
    EXPECT_NEAR(view.offset(), 200, 0.1f);
    Send(Kind::PointerUp, start + vec2(0, 100));
    EXPECT_EQ(Heard(), "+row -row");
    Run(0.5f);
    EXPECT_GT(view.offset(), 300);

    Send({.kind = Kind::Wheel, .position = On(view), .wheel = -100});
    EXPECT_NEAR(view.offset(), 1600, 0.1f);
    // Row 2 begins at 200, which is the nearest offset that shows it whole.
    view.Reveal(rows[2]->object());
    EXPECT_NEAR(view.offset(), 200, 0.1f);
}

}  // namespace
}  // namespace engine
