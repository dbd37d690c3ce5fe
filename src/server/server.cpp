#include "server/server.h"

#include <optional>

#include "server/rooms/rooms_service.h"
#include "server/web/static_files.h"

namespace server {

struct Server::Services {
    Services(const ServerOptions& options, Listener& listener)
        : rooms({.after = std::bind_front(&Listener::After, &listener)}) {
        if (!options.webFolder.empty()) files.emplace(options.webFolder);
    }

    void ServePage(HttpRequest request, HttpResponder respond) {
        if (files) return files->Serve(std::move(request), std::move(respond));
        respond(HttpResponse::Text(404, "Not found"));
    }

    RoomsService rooms;
    std::optional<StaticFiles> files;
};

Server::Server(const ServerOptions& options) : listener_(options.listen, options.log) {
    const std::string address = protocol::HostPort{options.listen.address.host, listener_.port()}.ToString();
    url_ = (options.listen.tlsCertificate.empty() ? "ws://" : "wss://") + address;
    services_ = std::make_unique<Services>(options, listener_);

    listener_.Mount(std::string(protocol::rooms::kPath), services_->rooms);
    listener_.Start(std::bind_front(&Services::ServePage, services_.get()));
}

// The network thread calls the services, and their workers post to the listener: it stops first and goes last.
Server::~Server() {
    listener_.Stop();
}

}  // namespace server
