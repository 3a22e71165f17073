/*
 * Sends a released piece back to its home by way of three flags. release() leaves isBanka set for
 * a short window, the delayed sequence clears it, and update(), called each frame, glides only
 * after that.
 */
#include "levels/mechanics/ReturnHome.h"

#include "levels/mechanics/Glide.h"

namespace trickery::mechanics {

void ReturnHome::press() {
    isMoveStart = false;
    isUp = true;
    isBanka = true;
}

void ReturnHome::release(eng::Component& owner) {
    isUp = false;
    isMoveStart = true;
    owner.startSequence(clearAfterDelay());
}

eng::Task ReturnHome::clearAfterDelay() {
    co_await eng::wait(kDelay);
    isBanka = false;
}

void ReturnHome::update(eng::Object& piece, eng::Vec2 home, float dt) const {
    if (isMoveStart && !isBanka) glideLocal(piece, home, kHomeRate, dt);
}

bool ReturnHome::jarContact() {
    // isUp is set while held and after a count, so a continuing contact returns true once per
    // release.
    if (isUp) return false;
    isUp = true;
    isBanka = true;
    return true;
}

}  // namespace trickery::mechanics
