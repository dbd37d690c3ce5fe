#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/online/network_callbacks.h"

namespace game {

/// A component whose state the NetworkView on its object streams from the owner to the copies.
class NetworkStreamed {
public:
    using State = std::vector<services::PropertyValue>;

    /// On the owner, at the client's send rate.
    virtual State WriteState() = 0;

    /// On a copy, with whatever the owner chose to send and the seconds that it took to arrive.
    virtual void ReadState(const State& state, float lagSeconds) = 0;

protected:
    ~NetworkStreamed() = default;

    /// The number at `index`; none when there is no sound number of that type there.
    static std::optional<float> FloatAt(const State& state, std::size_t index);
    static std::optional<int> IntAt(const State& state, std::size_t index);
};

/// Ties an object to its twins on the other clients of the room. A copy goes when its owner destroys the object or
/// leaves. On an object that was instantiated in the ordinary way it does nothing.
class NetworkView : public NetworkCallbacks {
public:
    /// Makes this the view of a networked object.
    void Bind(services::ObjectId id);

    /// False only on the copy of another player's object.
    bool isMine() const { return !isCopy_; }

    /// None once the owner has left.
    services::PlayerRef owner() const;

private:
    void OnDestroy() override;
    void OnSendTick() override;
    void OnObjectState(services::ObjectId id, const NetworkStreamed::State& state, float lagSeconds) override;
    void OnObjectDestroyed(services::ObjectId id) override;
    NetworkStreamed* Streamed() const;

    std::optional<services::ObjectId> id_;
    bool isCopy_ = false;
};

/// Instantiates a template that carries a NetworkView, and has the room's other clients make copies of it.
engine::Object& NetworkInstantiate(const std::string& path, engine::vec3 position);

/// Destroys one of the local player's networked objects, here and on the other clients.
void NetworkDestroy(engine::Object& object);

}  // namespace game
