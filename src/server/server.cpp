#include "server/server.h"

#include <optional>

#include "server/backend/backend_service.h"
#include "server/backend/reset_page.h"
#include "server/net/origins.h"
#include "server/rooms/rooms_service.h"
#include "server/web/static_files.h"

namespace server {
namespace {

/// The pages that the public URL names are the server's own, under whatever name it has.
ListenerOptions ListenerOptionsOf(const ServerOptions& options) {
    ListenerOptions listen = options.listen;
    if (Origins::Canonical(options.publicUrl)) listen.origins.push_back(options.publicUrl);
    return listen;
}

MailSettings MailSettingsOf(const ServerOptions& options, const std::string& serverUrl) {
    const std::string site =
        options.publicUrl.empty() ? "http" + serverUrl.substr(std::size("ws") - 1) : options.publicUrl;
    return {options.sendmail, protocol::ServiceUrl(site, kResetPagePath) + "?token="};
}

}  // namespace

struct Server::Services {
    Services(const ServerOptions& options, Listener& listener, const std::string& url)
        : rooms({.after = std::bind_front(&Listener::After, &listener)}, options.roomsPerAddress),
          backend(options.database, MailSettingsOf(options, url), std::bind_front(&Listener::Post, &listener),
                  options.log) {
        listener.Mount(std::string(protocol::rooms::kPath), rooms);
        listener.Mount(protocol::backend::kPath, backend);
        if (!options.webFolder.empty()) files.emplace(options.webFolder);
    }

    void ServePage(HttpRequest request, HttpResponder respond) {
        if (request.path == kResetPagePath) return backend.ServeResetPage(std::move(request), std::move(respond));
        if (files) return files->Serve(std::move(request), std::move(respond));
        respond(HttpResponse::Text(404, "Not found"));
    }

    RoomsService rooms;
    BackendService backend;
    std::optional<StaticFiles> files;
};

Server::Server(const ServerOptions& options) : listener_(ListenerOptionsOf(options), options.log) {
    const std::string address = protocol::HostPort{options.listen.address.host, listener_.port()}.ToString();
    url_ = (options.listen.tlsCertificate.empty() ? "ws://" : "wss://") + address;
    services_ = std::make_unique<Services>(options, listener_, url_);
    listener_.Start(std::bind_front(&Services::ServePage, services_.get()));
}

// The network thread calls the services, and their workers post to the listener: it stops first and goes last.
Server::~Server() {
    listener_.Stop();
}

}  // namespace server
