#include "playtest/commands.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/render/renderer.h"
#include "engine/storage/store.h"
#include "playtest/finder.h"
#include "playtest/inspector.h"
#include "playtest/monkey.h"

namespace playtest {
namespace {

using namespace engine;
using Kind = InputEvent::Kind;

constexpr double kDefaultPatienceSeconds = 10;
constexpr double kLongestWaitSeconds = 1e7;
constexpr int kFramesPerDrag = 12;

}  // namespace

class Commands::Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    bool empty() { return (words_ >> std::ws).eof(); }

    std::string Word() {
        std::string word;
        if (!(words_ >> word)) throw std::invalid_argument("an argument is missing");
        return word;
    }

    /// The last argument.
    std::string LastWord() {
        std::string word = Word();
        if (!empty()) throw std::invalid_argument("there are too many arguments");
        return word;
    }

    /// Which of `choices` the last argument is.
    int Choice(std::initializer_list<std::string_view> choices) {
        const std::string word = LastWord();
        const auto chosen = std::find(choices.begin(), choices.end(), word);
        if (chosen == choices.end()) throw std::invalid_argument(word + " is not one of the choices");
        return static_cast<int>(chosen - choices.begin());
    }

    double Number(double min = -kLongestWaitSeconds) {
        const std::string word = Word();
        double value = 0;
        const auto parsed = std::from_chars(word.data(), word.data() + word.size(), value);
        if (parsed.ec != std::errc() || *parsed.ptr != '\0' || !(value >= min && value <= kLongestWaitSeconds)) {
            throw std::invalid_argument(word + " is not a number that fits here");
        }
        return value;
    }

    std::string Rest() {
        std::string rest;
        words_.ignore(1);
        std::getline(words_, rest);
        return rest;
    }

private:
    std::istringstream words_;
};

struct Commands::Command {
    template <class Action>
    Command(std::string_view usage, const char* help, Action action) : usage(usage), help(help) {
        run = [action](Commands& commands, Arguments& arguments) -> std::string {
            if constexpr (std::is_void_v<decltype(action(commands, arguments))>) {
                action(commands, arguments);
                return {};
            } else {
                return action(commands, arguments);
            }
        };
    }

    std::string_view name() const { return usage.substr(0, usage.find(' ')); }

    std::string_view usage;
    const char* help;
    std::function<std::string(Commands&, Arguments&)> run;
};

Commands::Commands(GameRun& run) : run_(run) {
    run_.beforeFrame = [this] { autopilot_.Drive(1.0f / run_.options().frameRate); };
}

const std::vector<Commands::Command>& Commands::All() {
    using C = Commands&;
    using A = Arguments&;
    static const std::vector<Command> kAll{
        {"wait S", "run S seconds", [](C c, A a) { c.run_.RunFor(a.Number(0)); }},
        {"until PATH [S]", "run until the object is visible, for at most S (10) seconds", [](C c, A a) { c.Until(a); }},
        {"tap PATH", "touch and let go; an error if it is hidden, disabled or covered",
         [](C c, A a) {
             const std::string path = a.LastWord();
             c.Press(path);
             c.Release(path);
         }},
        {"press PATH", "touch and hold, with one more finger", [](C c, A a) { c.Press(a.LastWord()); }},
        {"release PATH", "lift that finger", [](C c, A a) { c.Release(a.LastWord()); }},
        {"drag PATH DX DY", "drag by that many pixels, right and up", [](C c, A a) { c.Drag(a); }},
        {"type TEXT", "enter text into the focused field", [](C c, A a) { c.Type(a.Rest()); }},
        {"key NAME [down|up]", "Up Down Left Right Space Escape Return Tab Backspace Delete Home End C S",
         [](C c, A a) { c.UseKey(a); }},
        {"tilt X", "set the accelerometer; positive steers right",
         [](C, A a) {
             input().setAcceleration({a.Number(), 0, 0});
         }},
        {"autopilot on|crash|newcomer|off",
         "drive with the player's controls: around the traffic, into it, or around it as a new player who sees it "
         "0.5 s late, changes one lane at a time and never waits for a gap",
         [](C c, A a) {
             c.autopilot_.setMode(static_cast<Autopilot::Mode>(a.Choice({"off", "on", "crash", "newcomer"})));
         }},
        {"monkey S", "play at random for S seconds; an error at an exception, a debt or a dead end",
         [](C c, A a) { return Monkey(c.run_, c.autopilot_).Play(a.Number(0)); }},
        {"pause", "pause the application", [](C c, A) { c.run_.engine().setPaused(true); }},
        {"resume", "resume it", [](C c, A) { c.run_.engine().setPaused(false); }},
        {"network on|off", "make the network reachable, or break it",
         [](C c, A a) {
             c.run_.network().setReachable(a.Choice({"off", "on"}) == 1);
         }},
        {"disk full|free", "make every write to the data folder fail, or succeed again",
         [](C c, A a) {
             c.run_.data().setFull(a.Choice({"free", "full"}) == 1);
         }},
        {"quit", "quit the game", [](C c, A) { c.run_.Quit(); }},
        {"text PATH", "a widget's text", [](C, A a) { return TextOf(VisibleObject(a.LastWord())); }},
        {"tree [PATH]", "the visible objects and their texts, as JSON",
         [](C, A a) { return DescribeTree(a.empty() ? nullptr : &VisibleObject(a.LastWord())); }},
        {"store KEY", "a stored value, as JSON", [](C, A a) { return store().Dump(a.LastWord()); }},
        {"state", "the scene, the open panels and the race, as JSON", [](C, A) { return DescribeState(); }},
        {"shot FILE.png", "save a picture of the screen", [](C c, A a) { c.Shoot(a.Rest()); }},
    };
    return kAll;
}

std::string Commands::Help() {
    size_t width = 0;
    for (const Command& command : All()) width = std::max(width, command.usage.size() + 2);
    std::string help;
    for (const Command& command : All()) help += fmt::format("  {:<{}}{}\n", command.usage, width, command.help);
    return help;
}

std::string Commands::Execute(const std::string& line) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto command = std::find_if(All().begin(), All().end(), [&](const Command& c) { return c.name() == name; });
    if (command == All().end()) throw std::runtime_error("there is no command named " + name);
    try {
        return command->run(*this, arguments);
    } catch (const std::invalid_argument& misuse) {
        throw std::runtime_error(fmt::format("{}; usage: {}", misuse.what(), command->usage));
    }
}

std::string Commands::Answer(const std::string& line) {
    std::string answer;
    try {
        const std::string result = Execute(line);
        answer = result.empty() ? "ok" : "ok " + result;
    } catch (const std::exception& error) {
        answer = std::string("error ") + error.what();
    }
    std::replace(answer.begin(), answer.end(), '\n', ' ');
    return answer;
}

void Commands::Until(Arguments& arguments) {
    const std::string path = arguments.Word();
    const double seconds = arguments.empty() ? kDefaultPatienceSeconds : arguments.Number(0);
    if (!run_.RunUntil([&] { return bool(FindObject(path)); }, seconds)) {
        throw std::runtime_error(fmt::format("{} did not show within {} s", path, seconds));
    }
}

void Commands::Send(InputEvent event) {
    if (run_.engine().paused()) throw std::runtime_error("the application is paused");
    input().Post(std::move(event));
    run_.Step();
}

Commands::Finger Commands::Press(const std::string& path) {
    if (fingers_.contains(path)) throw std::runtime_error(path + " is pressed already");
    const Finger finger{++lastPointer_, PointToTouch(VisibleObject(path))};
    Send({Kind::PointerDown, finger.pointer, finger.position});
    return fingers_[path] = finger;
}

void Commands::Release(const std::string& path) {
    const auto finger = fingers_.extract(path);
    if (!finger) throw std::runtime_error(path + " is not pressed");
    Send({Kind::PointerUp, finger.mapped().pointer, finger.mapped().position});
}

void Commands::Drag(Arguments& arguments) {
    const std::string path = arguments.Word();
    const vec2 travel{arguments.Number(), arguments.Number()};
    // A finger that is down already stays down, which is how the steering wheel is held.
    const bool held = fingers_.contains(path);
    const Finger start = held ? fingers_.at(path) : Press(path);
    for (int frame = 1; frame <= kFramesPerDrag; ++frame) {
        fingers_.at(path).position = start.position + travel * (static_cast<float>(frame) / kFramesPerDrag);
        Send({Kind::PointerMove, start.pointer, fingers_.at(path).position});
    }
    if (!held) Release(path);
}

void Commands::Type(const std::string& text) {
    if (!run_.isTakingText()) throw std::runtime_error("no field has the focus");
    Send({.kind = Kind::Text, .text = text});
}

void Commands::UseKey(Arguments& arguments) {
    enum Stroke { kDown, kUp, kBoth };
    const std::string name = arguments.Word();
    const auto key = KeyNamed(name);
    if (!key) throw std::invalid_argument("there is no key named " + name);
    const int stroke = arguments.empty() ? kBoth : arguments.Choice({"down", "up"});
    if (stroke != kUp) Send({.kind = Kind::KeyDown, .key = *key});
    if (stroke != kDown) Send({.kind = Kind::KeyUp, .key = *key});
}

void Commands::Shoot(const std::string& file) {
    if (file.empty()) throw std::invalid_argument("an argument is missing");
    run_.Draw();
    std::ofstream picture(file, std::ios::binary);
    picture << EncodePng(ReadScreen(run_.screenSize())) << std::flush;
    if (!picture) throw std::runtime_error("cannot write " + file);
}

}  // namespace playtest
