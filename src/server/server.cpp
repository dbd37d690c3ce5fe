/*
 * Builds the server from its options: a listener, the rooms and backend services mounted on it,
 * and the web pages beside them. PublicSite gives the public URL its web form, which serves as an
 * allowed origin and as the start of the reset links in mail. The constructor goes from listener
 * to URL to services to start, each step needing the one before. The services call back into the
 * listener, so it must outlast them.
 */
#include "server/server.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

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
    if (options.publicUrl.empty()) return listen;
    const auto site = PublicSite(options.publicUrl);
    // A link without a scheme leads a mail reader nowhere, so it is refused before anything has started.
    if (!site) {
        throw std::invalid_argument("the public URL wants ws://, wss://, http:// or https:// and a host, not " +
                                    options.publicUrl);
    }
    listen.origins.push_back(*site);
    return listen;
}

MailSettings MailSettingsOf(const ServerOptions& options, const std::string& serverUrl) {
    const std::string site = options.publicUrl.empty() ? "http" + serverUrl.substr(std::size("ws") - 1)
                                                       : PublicSite(options.publicUrl).value();
    return {options.sendmail, protocol::ServiceUrl(site, kResetPagePath) + "?token="};
}

}  // namespace

std::optional<std::string> PublicSite(std::string_view publicUrl) {
    // Without a "://" the whole text counts as the scheme and the rest is empty.
    const std::size_t schemeEnd = std::min(publicUrl.find("://"), publicUrl.size());
    std::string scheme(publicUrl.substr(0, schemeEnd));
    // The unsigned char matters, since tolower is undefined for negative values other than EOF.
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme == "ws" || scheme == "wss") scheme.replace(0, std::size("ws") - 1, "http");
    std::string site = scheme + std::string(publicUrl.substr(schemeEnd));
    if (!Origins::Canonical(site)) return std::nullopt;
    return site;
}

struct Server::Services {
    // Just the after function is set, so the rooms keep the default clock.
    Services(const ServerOptions& options, Listener& listener, const std::string& url)
        : rooms({.after = std::bind_front(&Listener::After, &listener)}, options.roomsPerAddress),
          backend(options.database, MailSettingsOf(options, url), std::bind_front(&Listener::Post, &listener),
                  options.log) {
        listener.Mount(std::string(protocol::rooms::kPath), rooms);
        listener.Mount(protocol::backend::kPath, backend);
        if (!options.webFolder.empty()) files.emplace(options.webFolder);
    }

    void ServePage(HttpRequest request, HttpResponder respond) {
        // Compared first, so a file of that path in the web folder cannot take the page's place.
        if (request.path == kResetPagePath) return backend.ServeResetPage(std::move(request), std::move(respond));
        if (files) return files->Serve(std::move(request), std::move(respond));
        respond(HttpResponse::Text(404, "Not found"));
    }

    RoomsService rooms;
    BackendService backend;
    std::optional<StaticFiles> files;
};

Server::Server(const ServerOptions& options) : listener_(ListenerOptionsOf(options), options.log) {
    // The port is the one the listener reports, so the URL has to wait for the listener.
    const std::string address = protocol::HostPort{options.listen.address.host, listener_.port()}.ToString();
    url_ = (options.listen.tlsCertificate.empty() ? "ws://" : "wss://") + address;
    services_ = std::make_unique<Services>(options, listener_, url_);
    // Last, because ServePage is bound to a bare pointer to the services, which must exist and be
    // mounted by then.
    listener_.Start(std::bind_front(&Services::ServePage, services_.get()));
}

// The network thread calls the services, and their workers post to the listener: it stops first and goes last.
Server::~Server() {
    listener_.Stop();
}

}  // namespace server
