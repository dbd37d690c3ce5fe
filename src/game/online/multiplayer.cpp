/*
 * Keeps one multiplayer client in a local Connection, set up from the settings and driven by a
 * registered service pump. A region choice becomes a fixed region, an app ID and a name server
 * before Connect is called. LoadSceneOnline holds back callback dispatch, and Pump releases it
 * once the new scene has run a frame.
 */
#include "game/online/multiplayer.h"

#include "engine/core/local.h"
#include "engine/core/scene.h"
#include "engine/host/host.h"
#include "game/core/settings.h"
#include "game/core/user_info.h"

namespace game {
namespace {

using ServerEnum = UserInfo::ServerEnum;

/// By ServerEnum. The automatic choice keeps whichever region was fixed before.
constexpr const char* kRegions[] = {nullptr, "cn", "us", "rue"};

/// The region's own address if the build gives it one, else that of its part of the world, else the one server's.
std::string Address(const std::string& area, const std::string& region) {
    // Region "us" looks up "multiplayer.regions.us", while a region outside the table skips that
    // lookup. The null entry must be passed over before the comparison, because a string cannot be
    // compared with a null pointer.
    for (const char* known : kRegions) {
        if (!known || region != known) continue;
        if (const std::string& own = settings().Text("multiplayer.regions." + region); !own.empty()) return own;
    }
    const std::string& nameServer = settings().Text(area + ".nameServer");
    return nameServer.empty() ? settings().Text("server") : nameServer;
}

void Choose(ServerEnum choice, services::MultiplayerSettings& service) {
    const std::string area = choice == ServerEnum::CN ? "multiplayer.mainland" : "multiplayer.global";
    if (const char* region = kRegions[static_cast<int>(choice)]) service.fixedRegion = region;
    service.appId = settings().Text(area + ".appId");
    service.nameServer = Address(area, service.fixedRegion);
}

struct Connection {
    Connection() {
        client.settings().fixedRegion = settings().Text("multiplayer.fixedRegion");
        Choose(ServerEnum::AUTO, client.settings());
        AddServicePump([this] { Pump(); });
    }

    void Pump() {
        // The hold is lifted before the client is pumped, so this same call can already deliver
        // what was held.
        if (!sceneLoadPending() && framesInScene() > 0) client.setDispatchHeld(false);
        client.Pump(host().realTime());
    }

    services::MultiplayerClient client{host().network()};
};

}  // namespace

services::MultiplayerClient& Multiplayer() {
    return Local<Connection>().client;
}

void ConnectToChosenServer() {
    Choose(UserInfo::Inst().sever(), Multiplayer().settings());
    Multiplayer().Connect();
}

void LoadSceneOnline(const std::string& name) {
    LoadScene(name);
    Multiplayer().setDispatchHeld(true);
}

}  // namespace game
