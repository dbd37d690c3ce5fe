/*
 * Links a local object with its copies in the room through an object ID. NetworkInstantiate
 * creates the object and binds the ID; after that the owner's view sends state on each send tick,
 * and a copy's view passes what arrives to its streamed component. Destruction follows the same
 * path, from the owner's OnDestroy to OnObjectDestroyed on the copies.
 */
#include "game/online/race/network_view.h"

#include "engine/core/scene.h"
#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"

namespace game {

std::optional<float> NetworkStreamed::FloatAt(const State& state, std::size_t index) {
    const auto number = index < state.size() ? protocol::rooms::As<float>(state[index]) : std::nullopt;
    return number && std::abs(*number) <= PunPlayerProp::kLargestNumber ? number : std::nullopt;
}

std::optional<int> NetworkStreamed::IntAt(const State& state, std::size_t index) {
    return index < state.size() ? protocol::rooms::As<int>(state[index]) : std::nullopt;
}

void NetworkView::Bind(services::ObjectId id) {
    id_ = id;
    // Ownership is settled once, at binding, so isMine keeps its answer even if the local actor
    // number changes later.
    isCopy_ = id.owner != LocalPlayer().actorNumber();
}

services::PlayerRef NetworkView::owner() const {
    return id_ ? CurrentRoom().FindPlayer(id_->owner) : nullptr;
}

NetworkStreamed* NetworkView::Streamed() const {
    for (const auto& component : object().components()) {
        auto* streamed = dynamic_cast<NetworkStreamed*>(component.get());
        if (streamed && component->running()) return streamed;
    }
    return nullptr;
}

void NetworkView::OnDestroy() {
    // A copy stays silent here, so removing it in OnObjectDestroyed does not send a second
    // destroy.
    if (id_ && isMine()) Multiplayer().DestroyObject(*id_);
}

void NetworkView::OnSendTick() {
    if (!id_ || !isMine()) return;
    if (NetworkStreamed* streamed = Streamed()) Multiplayer().SendObjectState(*id_, streamed->WriteState());
}

void NetworkView::OnObjectState(services::ObjectId id, const NetworkStreamed::State& state, float lagSeconds) {
    // An unbound view holds no ID, which equals no real one, so it ignores every state.
    if (id != id_) return;
    if (NetworkStreamed* streamed = Streamed()) streamed->ReadState(state, lagSeconds);
}

void NetworkView::OnObjectDestroyed(services::ObjectId id) {
    if (id == id_) object().Destroy();
}

engine::Object& NetworkInstantiate(const std::string& path, engine::vec3 position) {
    engine::Object& object = engine::Instantiate(path);
    object.setPosition(position);
    // Without an ID the object stays purely local: isMine is true, but nothing is sent.
    if (const auto id = Multiplayer().CreateObject(path, {position.x, position.y, position.z})) {
        object.Get<NetworkView>()->Bind(*id);
    }
    return object;
}

void NetworkDestroy(engine::Object& object) {
    if (const auto view = object.Get<NetworkView>(); view && view->isMine()) object.Destroy();
}

}  // namespace game
