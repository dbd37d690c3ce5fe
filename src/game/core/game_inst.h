#pragma once

#include "engine/core/local.h"
#include "engine/core/scene.h"

namespace game {

using namespace engine;

/// The base of a scene component of which there is one.
template <class T>
class GameInst : public Component {
public:
    /// The one T, looked for again once it has been destroyed. None while no scene holds one.
    static Handle<T> Inst() {
        static Handle<T> found;
        if (!found) found = FindComponent<T>();
        return found;
    }
};

/// The base of a plain object of which there is one, made on first use and kept for the whole run.
template <class T>
class DataInst {
public:
    static T& Inst() { return Local<T>(); }
};

}  // namespace game
