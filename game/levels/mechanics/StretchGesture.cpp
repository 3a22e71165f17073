/*
 * Turns the travel of touch 0 into a single trigger. update() evaluates while one finger is
 * counted, evaluate() captures the start and compares the distance, and a success sets the
 * caller's guard, which blocks further triggers until the caller clears it.
 */
#include "levels/mechanics/StretchGesture.h"

#include <cmath>

#include "engine/physics.h"

namespace trickery::mechanics {

float StretchGesture::travelled(eng::Vec2 p) const {
    // A drag of (30, -40) gives 30 for X, 40 for Y and 50 for Plane.
    switch (axis_) {
        case StretchAxis::X:
            return std::fabs(p.x - f0start.x);
        case StretchAxis::Y:
            return std::fabs(p.y - f0start.y);
        case StretchAxis::Plane:
            return (p - f0start).length();
    }
    return 0;
}

bool StretchGesture::update(const eng::Input& input, int fingerCount, bool& guard,
                            eng::Object& self) {
    bool fired = false;
    if (fingerCount == 1 && input.touchCount() >= 1) fired = evaluate(input, guard, self);
    // Without this the next stroke would be measured from where the previous one began.
    if (input.touchCount() == 0) f0start = {};
    return fired;
}

bool StretchGesture::evaluate(const eng::Input& input, bool& guard, eng::Object& self) {
    eng::Vec2 p = input.touches()[0].position;
    if (f0start == eng::Vec2{}) f0start = p;
    sensitivity = travelled(p);
    // The comparison is strict: at a threshold of 100, a travel of exactly 100 does not fire.
    if (sensitivity <= threshold_ || guard) return false;
    sensitivity = 0;
    f0start = {};
    if (switchOffCollider_)
        if (auto* box = self.get<eng::BoxCollider>()) box->setEnabled(false);
    guard = true;
    return true;
}

}  // namespace trickery::mechanics
