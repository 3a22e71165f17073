/*
 * Follows touches through two stored points and sorts each finished one into tap or swipe. track()
 * sets both points when a touch begins, moves fingerDown along, and lets checkSwipe() compare them
 * at release.
 */
#include "menu/TapClassifier.h"

#include <cmath>

namespace trickery {

float TapClassifier::verticalMove() const {
    return std::fabs(fingerDown.y - fingerUp.y);
}

float TapClassifier::horizontalValMove() const {
    return std::fabs(fingerDown.x - fingerUp.x);
}

std::optional<eng::Vec2> TapClassifier::checkSwipe() {
    float v = verticalMove(), h = horizontalValMove();
    // With a threshold of 50, a move of 60 by 20 is a swipe; 40 by 10 is a tap, and so is 60 by
    // 60, as neither axis is strictly longer.
    bool swipe = (v > SWIPE_THRESHOLD && v > h) || (h > SWIPE_THRESHOLD && h > v);
    if (swipe) {
        fingerUp = fingerDown;
        return std::nullopt;
    }
    return fingerDown;
}

std::vector<eng::Vec2> TapClassifier::track(const std::vector<eng::Touch>& touches) {
    std::vector<eng::Vec2> taps;
    for (const eng::Touch& t : touches) {
        switch (t.phase) {
            case eng::TouchPhase::Began:
                fingerUp = fingerDown = t.position;
                break;
            case eng::TouchPhase::Moved:
                if (!detectSwipeOnlyAfterRelease) fingerDown = t.position;
                break;
            case eng::TouchPhase::Ended:
                fingerDown = t.position;
                if (auto tap = checkSwipe()) taps.push_back(*tap);
                break;
            default:
                break;
        }
    }
    return taps;
}

}  // namespace trickery
