/*
 * Keeps each file as one text under a prefixed key in one of two browser stores. Write uses the
 * lasting store and Append the one for this tab; Read looks in the lasting store first, and Rename
 * stays within the store where it finds the file.
 */
#include "app/web/browser_folder.h"

#include <stdexcept>

#include "app/web/browser.h"

namespace app {
namespace {

constexpr bool kLasting = true;
constexpr bool kForThisTab = false;

std::string KeyOf(const std::string& name) {
    return "passlane/" + name;
}

std::optional<std::string> Get(bool lasting, const std::string& name) {
    return TakeText(browser_storage_get(lasting, KeyOf(name).c_str()));
}

void Set(bool lasting, const std::string& name, const std::string& text) {
    if (!browser_storage_set(lasting, KeyOf(name).c_str(), text.c_str())) {
        throw std::runtime_error(name + ": the browser's storage is full or switched off");
    }
}

}  // namespace

std::optional<std::string> BrowserFolder::Read(const std::string& name) const {
    const auto text = Get(kLasting, name);
    return text ? text : Get(kForThisTab, name);
}

void BrowserFolder::Write(const std::string& name, std::string_view bytes) {
    Set(kLasting, name, std::string(bytes));
}

// Each call reads and stores the whole text again; the result is the new total size, not the bytes
// added.
std::size_t BrowserFolder::Append(const std::string& name, std::string_view bytes) {
    const std::string text = Get(kForThisTab, name).value_or("").append(bytes);
    Set(kForThisTab, name, text);
    return text.size();
}

void BrowserFolder::Rename(const std::string& from, const std::string& to) {
    for (const bool lasting : {kLasting, kForThisTab}) {
        const auto text = Get(lasting, from);
        if (!text) continue;
        // Stored under the new name before the old one goes, so a throw here leaves the original
        // in place.
        Set(lasting, to, *text);
        return browser_storage_remove(lasting, KeyOf(from).c_str());
    }
    throw std::runtime_error(from + ": there is no such file");
}

}  // namespace app
