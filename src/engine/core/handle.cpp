/*
 * Gives each living object a slot and a generation number, by which a Handle tells whether its
 * target still exists.
 */
#include "engine/core/handle.h"

#include <stdexcept>
#include <string>

namespace engine {

std::vector<std::uint32_t> Tracked::generations_;
std::vector<std::uint32_t> Tracked::freeSlots_;

Tracked::Tracked() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(generations_.size()));
        generations_.push_back(0);
    }
    id_ = {freeSlots_.back(), generations_[freeSlots_.back()]};
    freeSlots_.pop_back();
}

Tracked::~Tracked() {
    // From here on handles to the old tenant read as empty, even after the slot is reused.
    ++generations_[id_.slot];
    freeSlots_.push_back(id_.slot);
}

void ThrowEmptyHandle(const char* where) {
    throw std::logic_error(std::string("empty handle followed: ") + where);
}

}  // namespace engine
