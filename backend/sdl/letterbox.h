#pragma once
// Where the 1080 x 1920 game screen sits inside the window's drawable pixels.
#include "engine/camera.h"
#include "engine/math.h"

namespace sdl {

struct Letterbox {
    float scale = 1;     ///< output pixels per logical pixel
    float x = 0, y = 0;  ///< top left of the game screen, output pixels (whole pixels)
    int outputW = static_cast<int>(eng::kScreenWidth);
    int outputH = static_cast<int>(eng::kScreenHeight);

    float width() const { return eng::kScreenWidth * scale; }
    float height() const { return eng::kScreenHeight * scale; }
    eng::Vec2 toLogical(eng::Vec2 output) const {
        return {(output.x - x) / scale, (output.y - y) / scale};
    }
    eng::Vec2 toOutput(eng::Vec2 logical) const {
        return {x + logical.x * scale, y + logical.y * scale};
    }
};

/// The largest centred portrait screen that fits the output; bars take the rest.
Letterbox fitScreen(int outputW, int outputH);

/// The window size (in window units) that shows the screen at `fraction` of the usable height.
struct Size {
    int w = 0, h = 0;
};
Size defaultWindowSize(int usableW, int usableH, float fraction = 0.88f);

}  // namespace sdl
