/*
 * Plays "Dead" on the object `Parent` refers to when any collider leaves, with no tag check; does
 * nothing without a parent or animation.
 */
#include "levels/Level10.h"

#include "engine/animation.h"

namespace trickery {

void Level10::onTriggerExit(eng::Collider&) {
    eng::Object* parent = Parent.get();
    if (!parent) return;
    if (auto* anim = parent->get<eng::Animation>()) anim->play("Dead");
}

ENG_COMPONENT(Level10) {
    t.field("Parent", &Level10::Parent).clipsUsed({"Dead"});
}

}  // namespace trickery
