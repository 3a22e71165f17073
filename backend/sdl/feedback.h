#pragma once
// What the backend shows on top of the game for device calls: a short shake of the picture
// standing in for vibration, and a toast line (share). Times run on the frame clock.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math.h"

namespace sdl {

struct Feedback {
    static constexpr double kShakeSeconds = 0.15;
    static constexpr double kToastSeconds = 1.5;
    static constexpr float kShakePixels = 14;  // logical

    double clock = 0;  ///< seconds of frames shown
    double shakeStart = -1;
    std::string toast;
    double toastStart = -1;

    void shake() { shakeStart = clock; }
    void showToast(std::string text) {
        toast = std::move(text);
        toastStart = clock;
    }
    /// The picture's offset in logical pixels now: a fast decaying side-to-side wobble.
    eng::Vec2 shakeOffset() const {
        double t = clock - shakeStart;
        if (shakeStart < 0 || t < 0 || t >= kShakeSeconds) return {0, 0};
        float fade = static_cast<float>(1 - t / kShakeSeconds);
        float wave = static_cast<float>(std::sin(t * 2 * 3.14159265 * 28));
        return {kShakePixels * fade * wave, kShakePixels * 0.3f * fade * wave};
    }
    /// Toast opacity now (0 when none): fades in and out over 0.15 s.
    float toastAlpha() const {
        double t = clock - toastStart;
        if (toastStart < 0 || t < 0 || t >= kToastSeconds) return 0;
        double edge = std::min(t, kToastSeconds - t);
        return static_cast<float>(std::min(1.0, edge / 0.15));
    }
};

}  // namespace sdl
