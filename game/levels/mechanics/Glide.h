#pragma once
// The glide every level uses: each frame a value closes min(1, k * dt) of the way to its target.
#include <algorithm>

#include "engine/math.h"
#include "engine/object.h"

namespace trickery::mechanics {

inline float glideFraction(float k, float dt) {
    return std::min(1.0f, k * dt);
}

inline float glide(float value, float target, float k, float dt) {
    return value + (target - value) * glideFraction(k, dt);
}

inline eng::Vec2 glide(eng::Vec2 value, eng::Vec2 target, float k, float dt) {
    return value + (target - value) * glideFraction(k, dt);
}

inline eng::Vec3 glide(eng::Vec3 value, eng::Vec3 target, float k, float dt) {
    return value + (target - value) * glideFraction(k, dt);
}

/// One glide step of the local position toward (target, 0).
inline void glideLocal(eng::Object& o, eng::Vec2 target, float k, float dt) {
    o.setLocalPosition(glide(o.localPosition(), {target.x, target.y, 0}, k, dt));
}

}  // namespace trickery::mechanics
