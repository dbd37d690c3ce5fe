/*
 * Keeps the value of each Local by slot, and the order of creation, which DestroyLocals unwinds.
 */
#include "engine/core/local.h"

#include <vector>

namespace engine::detail {
namespace {

struct Kept {
    std::size_t slot;
    void (*destroy)(void*);
};

std::vector<void*> values;
std::vector<Kept> oldestFirst;

}  // namespace

std::size_t NewLocalSlot() {
    values.push_back(nullptr);
    return values.size() - 1;
}

void* FindLocal(std::size_t slot) {
    return values[slot];
}

void KeepLocal(std::size_t slot, void* value, void (*destroy)(void*)) {
    values[slot] = value;
    oldestFirst.push_back({slot, destroy});
}

void DestroyLocals() {
    while (!oldestFirst.empty()) {
        const Kept newest = oldestFirst.back();
        // Taken off the list before it is destroyed, so that a Local first made by that destructor
        // is pushed on top and destroyed next.
        oldestFirst.pop_back();
        newest.destroy(values[newest.slot]);
        // A null slot makes the next Local call build a new value.
        values[newest.slot] = nullptr;
    }
}

}  // namespace engine::detail
