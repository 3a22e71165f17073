#include "levels/Level59.h"

#include "engine/physics.h"
#include "levels/Drag.h"

namespace trickery {

void Level59::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag(tags::Player)) return;
    // The switched-off drag is the latch: the falling tree may cross the shore again.
    auto* drag = object().get<Drag>();
    if (drag && !drag->enabled()) return;
    if (drag) drag->setEnabled(false);
    if (eng::Animator* a = anim.get()) a->Play(kBridge);
}

ENG_COMPONENT(Level59) {
    levelScriptFields(t, {.gms = nullptr});
    t.field("anim", &Level59::anim);
    t.clipsUsed({Level59::kBridge});
}

}  // namespace trickery
