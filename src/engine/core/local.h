#pragma once

#include <cstddef>

namespace engine {
namespace detail {

std::size_t NewLocalSlot();
void* FindLocal(std::size_t slot);
void KeepLocal(std::size_t slot, void* value, void (*destroy)(void*));

/// Destroys every Local, newest first.
void DestroyLocals();

}  // namespace detail

/// The running engine's one T: made on first use, destroyed after the last object when the engine ends. State that
/// would otherwise be a static variable lives here, so that each engine in a process starts afresh. Main thread only.
template <class T>
T& Local() {
    static const std::size_t slot = detail::NewLocalSlot();
    if (void* known = detail::FindLocal(slot)) return *static_cast<T*>(known);
    T* made = new T();
    detail::KeepLocal(slot, made, [](void* value) { delete static_cast<T*>(value); });
    return *made;
}

}  // namespace engine
