/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into the engine's input.
 * The constructor sets SDL up and lets TryOpen create both handles, and then DeliverEvents is to
 * be called once a frame, before drawing and Present. SDL measures in window points from the top
 * left, while the engine gets pixels from the bottom left, so positions are converted on their way
 * in and the text area on its way out. The frame that a window manager adds may be known late,
 * which is why DeliverEvents keeps calling FitFrame until that is settled.
 */
#include "app/desktop/window.h"

#include <map>
#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/host/window_place.h"
#include "engine/input/input.h"

namespace app {
namespace {

using engine::InputEvent;
using engine::ivec2;
using engine::Key;
using engine::vec2;
using EventKind = InputEvent::Kind;

// Tells the mouse apart from touches, which are posted under the id of their finger.
constexpr int kMousePointer = -1;
constexpr int kUsualRefreshRate = 60;
/// How many deliveries of events a window waits for its manager to tell the size of the frame that it added, which
/// takes a moment after the window shows. Past that the window keeps its place, and any resize is the player's.
constexpr int kDeliveriesAwaitingTheFrame = 30;

// Looks up the character of the key in the player's layout, not its place on the keyboard. Both
// Enter keys become Return, and a key that is not listed gives nothing, so its presses are not
// posted.
std::optional<Key> KeyOf(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Key> kKeys{{SDLK_UP, Key::Up},
                                                  {SDLK_DOWN, Key::Down},
                                                  {SDLK_LEFT, Key::Left},
                                                  {SDLK_RIGHT, Key::Right},
                                                  {SDLK_SPACE, Key::Space},
                                                  {SDLK_ESCAPE, Key::Escape},
                                                  {SDLK_TAB, Key::Tab},
                                                  {SDLK_BACKSPACE, Key::Backspace},
                                                  {SDLK_RETURN, Key::Return},
                                                  {SDLK_KP_ENTER, Key::Return},
                                                  {SDLK_HOME, Key::Home},
                                                  {SDLK_DELETE, Key::Delete},
                                                  {SDLK_END, Key::End},
                                                  {SDLK_c, Key::C},
                                                  {SDLK_s, Key::S}};
    const auto key = kKeys.find(code);
    return key == kKeys.end() ? std::nullopt : std::optional(key->second);
}

/// On the first display, where a window opens unless told otherwise.
std::optional<engine::WindowPlace> PlaceOnDisplay(ivec2 preferred, engine::WindowFrame frame) {
    SDL_Rect usable;
    // Without these bounds the callers fall back: TryOpen centres the window at the size asked
    // for, and FitFrame leaves it as it is.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return std::nullopt;
    return engine::PlaceWindow(preferred, {usable.x, usable.y}, {usable.w, usable.h}, frame);
}

}  // namespace

Window::Window(ivec2 size, Kind kind) {
    if (kind == Kind::OffScreen) {
        // Hints for the video driver and the signals count only if set before SDL_Init. The
        // override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise catch an interrupt such as Ctrl+C and turn it into a quit event,
        // which a program without an event loop would not notice.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would add a made-up mouse event to a touch, and one tap would be posted as two
    // pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL 2 holds the screen saver off by default. With this hint it is held off only from the
    // call of KeepScreenAwake on.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !TryOpen(size, kind)) {
        // The text is copied before SDL_Quit can clear it. A constructor that throws gets no
        // destructor call, so SDL has to be shut down here; TryOpen has already closed its window.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open a window with OpenGL ES 3: " + reason);
    }
    if (kind == Kind::OnScreen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        engine::LogWarning("there is no display, so the game runs unseen");
    }
    // Applies to the current context, so it can only follow a successful TryOpen.
    SDL_GL_SetSwapInterval(1);
    // SDL starts with text input on where there is no on-screen keyboard. Switched off, ordinary
    // key presses send no Text events until SetTextEntry asks for them.
    SDL_StopTextInput();
}

bool Window::TryOpen(ivec2 size, Kind kind) {
    // SDL reads these attributes when it creates the window and the context, so they all have to
    // be set before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // With alpha too, the renderer can resolve its picture straight into the window.
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Without a display the size is the picture's, and nothing limits it.
    const bool onDisplay = kind == Kind::OnScreen && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
    // The frame is still unknown, so the first place is worked out as if there were none.
    const std::optional<engine::WindowPlace> place = onDisplay ? PlaceOnDisplay(size, {}) : std::nullopt;
    window_ = SDL_CreateWindow("Passlane", place ? place->position.x : SDL_WINDOWPOS_CENTERED,
                               place ? place->position.y : SDL_WINDOWPOS_CENTERED, place ? place->size.x : size.x,
                               place ? place->size.y : size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Takes a window that got no context down again, so that a failed attempt leaves neither
    // handle behind.
    if (!context_) Close();
    if (context_ && place) {
        // Marks the frame as not yet fitted. If the manager does not tell its size in this first
        // call, the value stays set and DeliverEvents tries again.
        preferredSize_ = size;
        FitFrame();
    }
    return context_ != nullptr;
}

void Window::FitFrame() {
    engine::WindowFrame frame;
    // Borders that are all zero count as not told yet, since a manager may report them so before
    // it has added its frame.
    const bool told = SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
                      (frame.top > 0 || frame.left > 0 || frame.bottom > 0 || frame.right > 0);
    // The call from TryOpen counts too: with a limit of 30, the 30th call without an answer gives
    // up and goes on to clear preferredSize_.
    if (!told && ++deliveriesAwaitingTheFrame_ < kDeliveriesAwaitingTheFrame) return;
    // Emptying the field ends the fitting for good, so later resizes are left alone. The place is
    // worked out from the size first asked for, not from the one already shrunk to the display.
    const ivec2 preferred = *std::exchange(preferredSize_, std::nullopt);
    const std::optional<engine::WindowPlace> place = told ? PlaceOnDisplay(preferred, frame) : std::nullopt;
    if (!place) return;
    SDL_SetWindowSize(window_, place->size.x, place->size.y);
    SDL_SetWindowPosition(window_, place->position.x, place->position.y);
}

void Window::Close() {
    // The context goes before the window it was made for. Both handles are left null, so a second
    // call does nothing.
    if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
}

Window::~Window() {
    Close();
    SDL_Quit();
}

ivec2 Window::pixelSize() const {
    ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    // At least one pixel each way, so that a window without area cannot lead to a size or a
    // divisor of zero.
    return glm::max(size, ivec2(1));
}

vec2 Window::pixelsPerPoint() const {
    ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    // On a dense display, 2560 pixels across 1280 points give 2; on an ordinary one the result is
    // 1.
    return vec2(pixelSize()) / vec2(glm::max(points, ivec2(1)));
}

vec2 Window::ToPixels(vec2 windowPoint) const {
    const vec2 fromTop = windowPoint * pixelsPerPoint();
    // Flips the height: at one pixel per point in a window 720 pixels high, a y of 20 from the top
    // becomes 700 from the bottom.
    return {fromTop.x, pixelSize().y - fromTop.y};
}

int Window::refreshRate() const {
    // Zeroed first, so that a failed query reads as a rate of 0, as an unknown rate does, and
    // gives the usual one.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

bool Window::DeliverEvents(engine::Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (event.type != SDL_WINDOWEVENT) {
            DeliverInput(event);
            continue;
        }
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: engine.setPaused(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine.setPaused(false); break;
            // The key or button may be let go while another window has the focus, and that event
            // would not arrive here. Without the release it would stay held down. Losing the focus
            // alone does not pause the game.
            case SDL_WINDOWEVENT_FOCUS_LOST: engine::input().ReleaseAll(); break;
        }
    }
    if (preferredSize_) FitFrame();
    return true;
}

void Window::DeliverInput(const SDL_Event& event) {
    engine::Input& input = engine::input();
    const auto mouse = [&](EventKind kind, int x, int y) { input.Post({kind, kMousePointer, ToPixels(vec2(x, y))}); };
    const auto finger = [&](EventKind kind) {
        // SDL gives touches as fractions of the window from its top left: 0.25 down a height of
        // 720 pixels becomes 540 from the bottom.
        const vec2 position = vec2(event.tfinger.x, 1 - event.tfinger.y) * vec2(pixelSize());
        input.Post({kind, static_cast<int>(event.tfinger.fingerId), position});
    };
    const auto key = [&](EventKind kind) {
        // The repeats that SDL sends for a held key are passed on as further KeyDown events.
        if (const auto known = KeyOf(event.key.keysym.sym)) input.Post({.kind = kind, .key = *known});
    };
    const auto button = [&](EventKind kind) {
        if (event.button.button == SDL_BUTTON_LEFT) mouse(kind, event.button.x, event.button.y);
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return button(EventKind::PointerDown);
        case SDL_MOUSEBUTTONUP: return button(EventKind::PointerUp);
        case SDL_MOUSEMOTION:
            // A pointer moves only while the left button is down, so mere hovering posts nothing.
            if (event.motion.state & SDL_BUTTON_LMASK) mouse(EventKind::PointerMove, event.motion.x, event.motion.y);
            return;
        case SDL_MOUSEWHEEL:
            return input.Post({.kind = EventKind::Wheel,
                               .position = ToPixels(vec2(event.wheel.mouseX, event.wheel.mouseY)),
                               .wheel = event.wheel.preciseY});
        case SDL_FINGERDOWN: return finger(EventKind::PointerDown);
        case SDL_FINGERMOTION: return finger(EventKind::PointerMove);
        case SDL_FINGERUP: return finger(EventKind::PointerUp);
        case SDL_KEYDOWN: return key(EventKind::KeyDown);
        case SDL_KEYUP: return key(EventKind::KeyUp);
        case SDL_TEXTINPUT: return input.Post({.kind = EventKind::Text, .text = event.text.text});
        case SDL_TEXTEDITING: return input.Post({.kind = EventKind::Composition, .text = event.edit.text});
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

void Window::SetTextEntry(const std::optional<engine::TextEntry>& entry) {
    if (!entry) return SDL_StopTextInput();
    // The top edge in SDL's terms is the area's max.y: in a window 1440 pixels high with 2 pixels
    // per point, a max.y of 1000 gives (1440 - 1000) / 2 = 220 points. SDL uses the area to place
    // an input method's suggestions.
    const ivec2 corner = vec2(entry->screenArea.min.x, pixelSize().y - entry->screenArea.max.y) / pixelsPerPoint();
    const ivec2 size = entry->screenArea.size() / pixelsPerPoint();
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Window::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::LogError("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace app
