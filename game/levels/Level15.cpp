#include "levels/Level15.h"

#include "engine/world.h"
#include "levels/Drag.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

void Level15::update() {
    eng::Object& self = object();
    if (isFinish) mechanics::glideLocal(self, vec, kRate, world().time().deltaTime);
    float x = self.localPosition().x;
    if (x > kGoneRight) Win();
    if (x > kRightEdge) slipAway(7);
    if (x < kLeftEdge) {
        slipAway(-5);
        Win();
    }
}

// The target is taken anew every frame, so the puddle never arrives and never stops.
void Level15::slipAway(float dx) {
    isFinish = true;
    eng::Vec3 p = object().localPosition();
    vec = {p.x + dx, p.y};
    if (auto* drag = object().get<Drag>()) drag->setEnabled(false);
}

ENG_COMPONENT(Level15) {
    levelScriptFields(t);
    t.field("isFinish", &Level15::isFinish).field("vec", &Level15::vec);
}

}  // namespace trickery
