/*
 * Pointer presses and contacts with "Player" areas feed the settle helper, and a contact it
 * accepts adds one to the count that Level48Helper watches. Each frame the settle helper runs
 * first, then the drag, which is handed isTouch.
 */
#include "levels/Level48.h"

#include "engine/physics.h"
#include "engine/world.h"
#include "levels/Level48Helper.h"
#include "levels/LevelScript.h"

namespace trickery {

void Level48::onPointerDown(const eng::PointerEvent&) {
    isTouch = true;
    settle_.press();
}

void Level48::onPointerUp(const eng::PointerEvent&) {
    isTouch = false;
    settle_.release();
}

void Level48::onTriggerEnter(eng::Collider& other) {
    if (other.compareTag(tags::Player)) settle_.contactBegin();
}

void Level48::onTriggerStay(eng::Collider& other) {
    // The tag is tested first, so contactStay() is not consulted for other areas and cannot count
    // a drop there.
    if (other.compareTag(tags::Player) && settle_.contactStay()) ++Level48Helper::Value;
}

void Level48::onTriggerExit(eng::Collider& other) {
    if (other.compareTag(tags::Player)) settle_.contactEnd();
}

void Level48::update() {
    settle_.update(object(), {PosX, PosY}, world().time().deltaTime);
    drag_.update(world(), object(), isTouch);
}

ENG_COMPONENT(Level48) {
    t.field("PosX", &Level48::PosX)
        .field("PosY", &Level48::PosY)
        .field("isTouch", &Level48::isTouch);
}

}  // namespace trickery
