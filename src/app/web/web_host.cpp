/*
 * Connects the engine to the browser: it opens WebGL, builds the engine with itself as the host,
 * and passes time, text entry and links through to the page. Frame decides whether a frame is due
 * and then steps and draws, while Step only advances the game; both count time from the same
 * lastFrame_.
 */
#include "app/web/web_host.h"

#include <ctime>
#include <random>
#include <stdexcept>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "app/web/browser.h"
#include "content/catalog.h"

namespace app {
namespace {

void OpenGraphics() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    // The renderer has a multisampled canvas of its own, and hands over only the finished picture.
    attributes.antialias = false;
    attributes.depth = false;
    const auto context = emscripten_webgl_create_context("#screen", &attributes);
    if (context <= 0) throw std::runtime_error("WebGL 2 is not available");
    emscripten_webgl_make_context_current(context);
}

}  // namespace

WebHost::WebHost() {
    OpenGraphics();
    engine_.emplace(*this);
    content::Launch({.server = TakeText(browser_server_url()).value()});
}

void WebHost::Step() {
    const double now = realTime();
    engine_->Step(static_cast<float>(now - std::exchange(lastFrame_, now)));
}

void WebHost::Frame() {
    constexpr double kJitterSeconds = 0.004;
    // A callback may come a little early, so a frame can start up to 4 ms before its time: at 60
    // frames per second, after 12.7 ms instead of 16.7. While shortestFrame_ is 0, no call is
    // turned away for coming too soon.
    if (engine_->paused() || realTime() - lastFrame_ < shortestFrame_ - kJitterSeconds) return;
    Step();
    engine_->Draw();
}

void WebHost::setPaused(bool paused) {
    engine_->setPaused(paused);
    browser_set_audible(!paused);
}

void WebHost::setScreen(engine::ivec2 size, engine::Rect safeArea) {
    // A canvas of size 0 counts as 1 by 1, so that dividing by the size stays possible.
    screenSize_ = glm::max(size, engine::ivec2(1));
    safeArea_ = safeArea;
}

engine::Platform WebHost::platform() const {
    return static_cast<engine::Platform>(browser_platform());
}

double WebHost::realTime() const {
    return emscripten_get_now() / 1000;
}

std::int64_t WebHost::calendarTime() const {
    return std::time(nullptr);
}

std::uint64_t WebHost::randomSeed() const {
    return std::random_device()();
}

void WebHost::SetTextEntry(const std::optional<engine::TextEntry>& entry) {
    entry ? browser_begin_text_entry(entry->text.c_str(), entry->secret) : browser_end_text_entry();
}

void WebHost::KeepScreenAwake() {
    browser_keep_awake();
}

void WebHost::OpenUrl(const std::string& url) {
    browser_open_url(url.c_str());
}

}  // namespace app
