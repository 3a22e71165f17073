#pragma once
// The idle countdown: 20 s of game time without a new press. A finger kept down does not
// restart it; once run out it stays out until a press.
#include "engine/input.h"

namespace trickery::mechanics {

class IdleCountdown {
  public:
    static constexpr float kFull = 20;
    float value = kFull;  ///< seconds left

    void restart() { value = kFull; }
    /// Each frame; true in every frame in which the countdown has run out.
    bool update(const eng::Input& input, float dt) {
        if (input.primaryPressedThisFrame()) restart();
        value -= dt;
        return value <= 0;
    }
};

}  // namespace trickery::mechanics
