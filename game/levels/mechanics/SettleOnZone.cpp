/*
 * Turns contact reports into a settling state that update() acts on each frame.
 */
#include "levels/mechanics/SettleOnZone.h"

#include "levels/mechanics/Glide.h"

namespace trickery::mechanics {

bool SettleOnZone::contactStay() {
    if (!isMove) return false;
    isMoving = true;
    // Using up the release makes later reports of the same contact return false; without
    // countOnce_ each of them returns true.
    if (countOnce_) isMove = false;
    return true;
}

void SettleOnZone::update(eng::Object& piece, eng::Vec2 place, float dt) const {
    if (!isMoving) return;
    if (place_ == Place::KeepX) place.x = piece.localPosition().x;
    glideLocal(piece, place, kRate, dt);
}

}  // namespace trickery::mechanics
