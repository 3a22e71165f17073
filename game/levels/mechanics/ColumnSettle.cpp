#include "levels/mechanics/ColumnSettle.h"

#include "engine/physics.h"
#include "engine/world.h"
#include "levels/mechanics/Glide.h"

namespace trickery::mechanics {

void ColumnSettle::zoneContact(eng::Object& piece, const eng::Object& other) {
    isMove = true;
    if (auto* box = piece.get<eng::BoxCollider>()) box->setEnabled(false);
    // Contacts come from the fixed step, so the step's glide uses the fixed time step.
    eng::Vec2 onto{piece.localPosition().x, other.localPosition().y + 1};
    glideLocal(piece, onto, kStepRate, eng::Time::fixedDeltaTime);
}

void ColumnSettle::update(eng::Object& piece, int target, float dt) const {
    if (isMove) glideLocal(piece, {columnX(target), kColumnY}, kColumnRate, dt);
}

}  // namespace trickery::mechanics
