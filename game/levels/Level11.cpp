/*
 * Counts tagged items into a total shared with the second chest, and unlocks dragging once that
 * total reaches three. Each frame it also measures how far the chest has moved from its starting
 * position, setting a flag the second chest requires before it accepts anything.
 */
#include "levels/Level11.h"

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/registry.h"
#include "levels/Drag.h"
#include "levels/Level11Chest2.h"
#include "levels/LevelFour.h"
#include "levels/LevelScript.h"

namespace trickery {

void Level11::start() {
    pos = object().localPosition();
}

void Level11::update() {
    eng::Vec3 d = object().localPosition() - pos;
    if (eng::Vec2{d.x, d.y}.length() > newVal) b = true;
    // The total stays at three or more while the second chest fills, so movable_ is what keeps the
    // unlock from running every frame.
    if (Level11Chest2::Value >= kCapacity && !movable_) becomeMovable();
}

void Level11::becomeMovable() {
    movable_ = true;
    Level11Chest2::isChest = true;
    // A two-finger move is what the hint suggests, so the chest's drag has no touch guard.
    if (auto* four = object().get<LevelFour>()) four->setEnabled(true);
    if (auto* drag = object().get<Drag>()) drag->setEnabled(true);
    if (auto* anim = object().get<eng::Animation>()) anim->play("level03_chest_full");
}

void Level11::onTriggerEnter(eng::Collider& other) {
    // At 2 stored items another is taken; at 3 the test 3 > 2 turns it away.
    if (!other.compareTag(tags::Player) || Level11Chest2::Value > kCapacity - 1) return;
    ++Level11Chest2::Value;
    Level11Chest2::swallow(*this, other.object());
}

void Level11::onTriggerExit(eng::Collider& other) {
    if (other.compareTag(tags::Finish)) Level11Chest2::isChest = true;
}

ENG_COMPONENT(Level11) {
    t.clipsUsed({"level03_chest_full"});
    t.field("newVal", &Level11::newVal).field("b", &Level11::b);
}

}  // namespace trickery
