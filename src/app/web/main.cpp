// What the page calls. Positions are the canvas's pixels from the bottom left.

#include <emscripten/emscripten.h>

#include "app/web/browser.h"
#include "app/web/web_host.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace {

using engine::input;
using Kind = engine::InputEvent::Kind;

app::WebHost* host = nullptr;  // Lives as long as the tab.

void LogToConsole(engine::LogLevel level, std::string_view line) {
    // What the game has dealt with is no error of the page; an exception is.
    const int flags = level == engine::LogLevel::Info     ? 0
                      : level >= engine::LogLevel::Assert ? EM_LOG_ERROR
                                                          : EM_LOG_WARN;
    emscripten_log(EM_LOG_CONSOLE | flags, "%.*s", static_cast<int>(line.size()), line.data());
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE bool game_start() try {
    static const engine::LogListener console(LogToConsole);
    host = new app::WebHost;
    return true;
} catch (const std::exception& error) {
    browser_fail(error.what());
    return false;
}

EMSCRIPTEN_KEEPALIVE void game_frame() {
    host->Frame();
}

/// Browsers allow sound, a keyboard and new tabs only while they are handling a tap, so the game answers it at once.
EMSCRIPTEN_KEEPALIVE void game_answer_tap() {
    browser_set_audible(true);
    host->Step();
}

EMSCRIPTEN_KEEPALIVE void game_set_paused(bool paused) {
    host->setPaused(paused);
}

EMSCRIPTEN_KEEPALIVE void game_resize(int width, int height, float left, float bottom, float right, float top) {
    host->setScreen({width, height}, {{left, bottom}, {width - right, height - top}});
}

/// `phase` is 0 for down, 1 for a move, 2 for up and 3 for a touch that the system took away.
EMSCRIPTEN_KEEPALIVE void game_pointer(int phase, int pointer, float x, float y) {
    constexpr Kind kPhases[] = {Kind::PointerDown, Kind::PointerMove, Kind::PointerUp, Kind::PointerCancel};
    input().Post({kPhases[phase], pointer, {x, y}});
}

EMSCRIPTEN_KEEPALIVE void game_wheel(float notches, float x, float y) {
    input().Post({.kind = Kind::Wheel, .position = {x, y}, .wheel = notches});
}

EMSCRIPTEN_KEEPALIVE void game_key(const char* name, bool down) {
    if (const auto key = engine::KeyNamed(name))
        input().Post({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = *key});
}

EMSCRIPTEN_KEEPALIVE void game_text(const char* text) {
    input().Post({.kind = Kind::ReplaceText, .text = text});
}

EMSCRIPTEN_KEEPALIVE void game_tilt(float x, float y, float z) {
    input().setAcceleration({x, y, z});
}

EMSCRIPTEN_KEEPALIVE void game_release_all() {
    input().ReleaseAll();
}
}
