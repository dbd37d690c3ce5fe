#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Finds the boxes that meet, keeps the solid ones out of each other and tells the components on their objects.
///
/// Each frame's movement is swept whole, so a meeting is never missed, however fast the boxes or slow the frame.
/// Begins and ends are reported in the order in which they happened, ties in the order the colliders were enabled.
class Physics {
public:
    /// A lasting meeting gets one stay for each step of this length, whatever the frame rate.
    static constexpr float kStepSeconds = 0.02f;
    static constexpr int kLayerCount = 32;

    Physics() { meets_.fill(~0u); }

    /// From now on `layer` meets `others` and nothing else. At first every layer meets every layer.
    void RestrictLayer(int layer, std::initializer_list<int> others);

    void Step(float seconds);

private:
    friend class BoxCollider;

    struct Shape {
        Handle<BoxCollider> collider;
        Handle<RigidBody> body;
        /// Rises with every enabling, so that a collider that comes back is a stranger to its old meetings.
        std::uint64_t serial = 0;
        bool placed = false;
        vec3 from, to, halfSize;
        int layer = 0;
        /// The stretch of z that it has swept, for a quick first test.
        float rear = 0, front = 0;
    };

    struct Meeting {
        std::uint64_t first, second;  ///< Serials, the lower first.
        bool solid = false;
        /// Fractions of the frame. With `leaves` above 1 they are still together at its end.
        float enters = 0, leaves = 0;
        /// The axis along which they bear on each other, and the side on which the second lies.
        int axis = 0;
        float side = 1;
        vec3 point;
    };

    enum class Phase { Begin, Stay, End };

    void Add(BoxCollider& collider);
    void Remove(const BoxCollider& collider);
    Shape* Find(std::uint64_t serial);

    void MeasureShapes();
    void FindMeetings(bool solid, std::vector<Meeting>& found) const;
    static std::optional<Meeting> Sweep(const Shape& a, const Shape& b);
    bool PushApart(const Meeting& meeting);
    void Push(RigidBody& body, vec3 offset);
    void ReportChanges(const std::vector<Meeting>& now);
    void Report(const Meeting& meeting, Phase phase);

    std::array<std::uint32_t, kLayerCount> meets_;
    std::vector<Shape> shapes_;  // In order of serial.
    std::vector<Meeting> lasting_;
    std::uint64_t nextSerial_ = 0;
    float unsteppedSeconds_ = 0;
};

Physics& physics();

}  // namespace engine
