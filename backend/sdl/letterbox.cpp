/*
 * Computes a centred game screen for a given output, and a window size in the screen's
 * proportions.
 */
#include "sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace sdl {

Letterbox fitScreen(int outputW, int outputH) {
    Letterbox box;
    box.outputW = std::max(outputW, 1);
    box.outputH = std::max(outputH, 1);
    // The tighter axis decides: a 1920 x 1080 output gives min(1.78, 0.5625), so the screen is
    // 607.5 wide and x floors from 656.25 to 656.
    box.scale = std::min(box.outputW / eng::kScreenWidth, box.outputH / eng::kScreenHeight);
    // Whole-pixel corners keep unrotated art on the pixel grid.
    box.x = std::floor((box.outputW - box.width()) / 2);
    box.y = std::floor((box.outputH - box.height()) / 2);
    return box;
}

Size defaultWindowSize(int usableW, int usableH, float fraction) {
    int h = static_cast<int>(usableH * fraction);
    int w = static_cast<int>(std::lround(h * eng::kScreenWidth / eng::kScreenHeight));
    if (w > usableW) {
        w = static_cast<int>(usableW * fraction);
        h = static_cast<int>(std::lround(w * eng::kScreenHeight / eng::kScreenWidth));
    }
    return {std::max(w, 180), std::max(h, 320)};
}

}  // namespace sdl
