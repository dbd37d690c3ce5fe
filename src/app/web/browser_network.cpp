/*
 * Passes sockets through to the page's script, which knows each by a number; a BrowserSocket owns
 * its number and closes it when destroyed.
 */
#include "app/web/browser_network.h"

#include "app/web/browser.h"

namespace app {
namespace {

class BrowserSocket final : public engine::Socket {
public:
    explicit BrowserSocket(const std::string& url) : id_(browser_socket_open(url.c_str())) {}
    ~BrowserSocket() override { browser_socket_close(id_); }

    void Send(std::string_view message) override { browser_socket_send(id_, message.data(), message.size()); }

    std::optional<engine::SocketEvent> Poll() override {
        // The peek gives the size of the buffer that the take then fills, so the two must stay
        // paired. Size 0 is an event without data; only a negative size means that there is none.
        const int size = browser_socket_peek(id_);
        if (size < 0) return std::nullopt;
        std::string data(size, '\0');
        const auto kind = static_cast<engine::SocketEvent::Kind>(browser_socket_take(id_, data.data()));
        return engine::SocketEvent{kind, std::move(data)};
    }

private:
    int id_;
};

}  // namespace

std::unique_ptr<engine::Socket> BrowserNetwork::Connect(const std::string& url) {
    return std::make_unique<BrowserSocket>(url);
}

bool BrowserNetwork::reachable() const {
    return browser_online();
}

}  // namespace app
