#include "levels/Level3.h"

#include "engine/physics.h"

namespace trickery {

void Level3::PressDown() {
    if (auto* box = object().get<eng::BoxCollider>()) box->setEnabled(false);
    Win();
    show(OK);
}

// An interface rectangle still catches touches after the collider is off: it decides.
void Level3::onPointerDown(const eng::PointerEvent&) {
    auto* box = object().get<eng::BoxCollider>();
    if (!box || box->enabled()) PressDown();
}

ENG_COMPONENT(Level3) {
    levelScriptFields(t);
    t.op("PressDown", &Level3::PressDown);
}

}  // namespace trickery
