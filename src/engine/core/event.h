#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

/// A list of handlers. Each belongs to a component and dies with it, so a handler may capture its owner's `this`.
template <class... Args>
class Event {
public:
    void Add(Component& owner, std::function<void(Args...)> handler) {
        std::erase_if(handlers_, [](const Handler& old) { return !old.owner; });
        handlers_.push_back({owner, std::move(handler)});
    }

    /// `button.onClick.Add(car, &CarManager::ClickYoumen)`
    template <class Owner, class... Parameters>
    void Add(Owner& owner, void (Owner::*method)(Parameters...)) {
        Add(owner, [target = &owner, method](Args... args) { (target->*method)(args...); });
    }

    /// Calls the handlers in the order they were added. One added meanwhile waits for the next time.
    void Fire(Args... args) const {
        for (const Handler& handler : std::vector(handlers_)) {
            if (handler.owner && !handler.owner->doomed()) Guarded([&] { handler.call(args...); });
        }
    }

private:
    struct Handler {
        Handle<Component> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Handler> handlers_;
};

}  // namespace engine
