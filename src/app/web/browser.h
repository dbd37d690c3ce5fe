#pragma once

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>

// What browser.js does for the host. A text that one of these returns is the caller's to free: pass it to TakeText.
extern "C" {

/// The address, such as "wss://host:port", of the server that served the page.
char* browser_server_url();
/// An engine::Platform.
int browser_platform();
bool browser_online();
void browser_begin_text_entry(const char* text, bool secret);
void browser_end_text_entry();
void browser_keep_awake();
void browser_open_url(const char* url);
/// Browsers play sound only once this has been called from a tap.
void browser_set_audible(bool audible);
void browser_fail(const char* message);

/// Lasting storage survives the tab; the other kind has a quota of its own.
char* browser_storage_get(bool lasting, const char* key);
bool browser_storage_set(bool lasting, const char* key, const char* value);
void browser_storage_remove(bool lasting, const char* key);

int browser_socket_open(const char* url);
void browser_socket_send(int socket, const char* bytes, std::size_t size);
void browser_socket_close(int socket);
/// The size of the next event's data, or -1 when there is none.
int browser_socket_peek(int socket);
/// Copies that data, and returns the event's engine::SocketEvent::Kind.
int browser_socket_take(int socket, char* bytes);
}

namespace app {

inline std::optional<std::string> TakeText(char* text) {
    if (!text) return std::nullopt;
    std::string copy = text;
    std::free(text);
    return copy;
}

}  // namespace app
