#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

struct SDL_Window;
union SDL_Event;

namespace app {

/// A window with a current OpenGL ES 3 context, and the mouse, touches and keys that reach it. There is one at a time.
class Window {
public:
    enum class Kind { OnScreen, OffScreen };

    /// Throws when there is no display to open it on, or no OpenGL ES 3. On a display it opens at that size where the
    /// part of the display that task bars leave can hold it, and else at the largest size of the same shape that fits.
    Window(engine::ivec2 size, Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    engine::ivec2 pixelSize() const;
    int refreshRate() const;

    /// Hands what has happened to the engine. False once the player has closed the window.
    bool DeliverEvents(engine::Engine& engine);
    void Present();

    void SetTextEntry(const std::optional<engine::TextEntry>& entry);
    static void KeepScreenAwake();
    static void OpenUrl(const std::string& url);

private:
    bool TryOpen(engine::ivec2 size, Kind kind);
    /// Once the window manager tells what its frame adds, moves the window and shrinks it as far as the frame too has
    /// to fit the usable area.
    void FitFrame();
    void Close();
    void DeliverInput(const SDL_Event& event);
    engine::vec2 pixelsPerPoint() const;
    engine::vec2 ToPixels(engine::vec2 windowPoint) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::optional<engine::ivec2> preferredSize_;  ///< While the frame may still have to be fitted.
    int deliveriesAwaitingTheFrame_ = 0;
};

}  // namespace app
