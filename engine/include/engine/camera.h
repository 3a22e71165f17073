#pragma once
// The orthographic main camera and the mapping between the 1080 x 1920 logical screen (y down)
// and world units (y up, half-height 5, centred on the camera position).
#include "engine/math.h"

namespace eng {

inline constexpr float kScreenWidth = 1080;
inline constexpr float kScreenHeight = 1920;
/// Canvas units (logical pixels) to world units.
inline constexpr float kCanvasScale = 10.0f / 1920.0f;

class Camera {
  public:
    Color background{0.957f, 0.922f, 0.851f, 1};  // #F4EBD9
    Vec2 position{0, 0};
    float halfHeight = 5;

    float halfWidth() const { return halfHeight * kScreenWidth / kScreenHeight; }
    Vec2 screenToWorld(Vec2 screen) const {
        float unitsPerPixel = 2 * halfHeight / kScreenHeight;
        return {position.x + (screen.x - kScreenWidth / 2) * unitsPerPixel,
                position.y - (screen.y - kScreenHeight / 2) * unitsPerPixel};
    }
    Vec2 worldToScreen(Vec2 world) const {
        float pixelsPerUnit = kScreenHeight / (2 * halfHeight);
        return {kScreenWidth / 2 + (world.x - position.x) * pixelsPerUnit,
                kScreenHeight / 2 - (world.y - position.y) * pixelsPerUnit};
    }
};

}  // namespace eng
