#pragma once

#include "content/worlds/kit/scenery.h"
#include "content/worlds/kit/signs.h"

// What road builders put up. `side` is -1 for the left of the road and 1 for the right.
namespace content {

inline constexpr Color kSteel = Rgb(0xc4ccd6);
inline constexpr Color kDarkSteel = Rgb(0x4a5163);
inline constexpr float kBarrierX = 8.8f;

/// A square bar without ends: the cheapest thing that looks solid from every side.
void AddBar(MeshBuilder& mesh, vec3 from, vec3 to, float thickness);
/// A slack line from one point to another.
void AddWire(MeshBuilder& mesh, vec3 from, vec3 to, float sag, float radius);
/// The point a share `t` along such a line.
vec3 AlongWire(vec3 from, vec3 to, float sag, float t);
/// Draws an outline in x and y through the whole length of the section, on one side or mirrored to the other.
void AddStrip(MeshBuilder& mesh, float side, const Outline& rightOutline);
/// A spot of light that faces the oncoming camera.
void AddHalo(Scenery& scenery, vec3 centre, vec2 size, Color color);

void AddGuardRail(Section& section, float side);
void AddMarkerPosts(Section& section);

Scenery Billboard(Sign sign, float glow);
/// Spans the road, with a sign over each carriageway.
Scenery SignGantry(float glow);
/// A lattice beam that spans the road, with its lower edge at kHeadroom.
void AddTruss(MeshBuilder& mesh, float halfWidth, float height);

}  // namespace content
