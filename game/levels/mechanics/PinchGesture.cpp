/*
 * Turns a two-finger measurement into a yes or no, armed either by the caller's flag or by its
 * finger count.
 */
#include "levels/mechanics/PinchGesture.h"

namespace trickery::mechanics {

bool PinchGesture::passes(float s) const {
    switch (test_) {
        case PinchTest::Spread:
            return s < -threshold_;
        case PinchTest::PinchIn:
            return s > threshold_;
        case PinchTest::Below:
            // Negative values pass too: with threshold 50, both 0 and -80 do.
            return s < threshold_;
        case PinchTest::Held:
            return true;
    }
    return false;
}

bool PinchGesture::updateByTouches(const eng::Input& input, bool armed) {
    int n = input.touchCount();
    if (n <= 1) {
        measure.reset();
        return false;
    }
    // A third finger pauses the test without resetting the measurement.
    if (n != 2) return false;
    // The start points are taken even while unarmed: arming is part of the condition only.
    float s = measure.measure(input);
    return armed && passes(s);
}

bool PinchGesture::updateByCount(const eng::Input& input, bool countArmed) {
    bool fired = false;
    // Here nothing is measured until armed, and more than two touches still count.
    if (countArmed && input.touchCount() >= 2) fired = passes(measure.measure(input));
    if (input.touchCount() <= 1) measure.reset();
    return fired;
}

}  // namespace trickery::mechanics
