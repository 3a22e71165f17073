#pragma once
// Armed while the object holds the second of two touches: a press or release on it counts only
// while exactly two touches exist.
#include "engine/input.h"

namespace trickery::mechanics {

struct SecondTouchArming {
    bool Istouch = false;
    void pointerDown(const eng::Input& input) {
        if (input.touchCount() == 2) Istouch = true;
    }
    void pointerUp(const eng::Input& input) {
        if (input.touchCount() == 2) Istouch = false;
    }
};

}  // namespace trickery::mechanics
