#pragma once
// Tells a tap from a swipe for the raw-touch watchers (wrong-tap marker, tap effect). Both keep
// two points per touch: where it started (up) and where it is now (down).
#include <optional>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"

namespace trickery {

struct TapClassifier {
    eng::Vec2 fingerDown;
    eng::Vec2 fingerUp;
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = 50;

    float verticalMove() const;
    float horizontalValMove() const;
    /// Classifies the finished touch: a swipe resets the start and returns nothing, anything
    /// else is a tap at fingerDown.
    std::optional<eng::Vec2> checkSwipe();
    /// Follows this frame's touches; returns the points of the taps that ended.
    std::vector<eng::Vec2> track(const std::vector<eng::Touch>& touches);
};

}  // namespace trickery
