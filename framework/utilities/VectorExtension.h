// Copies of a vector with one component replaced.
#pragma once

#include "engine/Math.h"

// The vector comes in by value and a new one goes out, so a caller must use the result; the
// Vector2 overloads cover x and y alone.
class VectorExtension {
public:
    static constexpr engine::Vector3 NewX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static constexpr engine::Vector3 NewY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static constexpr engine::Vector3 NewZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    static constexpr engine::Vector2 NewX(engine::Vector2 v, float x) { return {x, v.y}; }
    static constexpr engine::Vector2 NewY(engine::Vector2 v, float y) { return {v.x, y}; }
};
