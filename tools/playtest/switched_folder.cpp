/*
 * Refuses writes and appends with ENOSPC while the disk is set full, before the real folder is
 * touched, and otherwise passes them straight on.
 */
#include "playtest/switched_folder.h"

#include <cerrno>
#include <system_error>

namespace playtest {

void SwitchedFolder::Write(const std::string& name, std::string_view bytes) {
    CheckRoom(name);
    real_.Write(name, bytes);
}

std::size_t SwitchedFolder::Append(const std::string& name, std::string_view bytes) {
    CheckRoom(name);
    return real_.Append(name, bytes);
}

void SwitchedFolder::CheckRoom(const std::string& name) const {
    if (full_) throw std::system_error(ENOSPC, std::generic_category(), name);
}

}  // namespace playtest
