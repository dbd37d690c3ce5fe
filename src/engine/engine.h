#pragma once

#include "engine/host/host.h"

namespace engine {

/// Runs the scenes on a host, which must outlive it. There is one at a time, and everything ends with it.
class Engine {
public:
    explicit Engine(Host& host);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame. It needs no graphics context, and does nothing while the application is paused.
    void Step(float seconds);

    /// Draws the frame into the bound framebuffer of the current OpenGL ES 3 context.
    void Draw();

    bool paused() const { return paused_; }
    void setPaused(bool paused);

    /// Tells the components that the application ends, and saves the store.
    void Quit();

private:
    bool paused_ = false;
};

}  // namespace engine
