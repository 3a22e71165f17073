/*
 * Keeps one weight's share of the static `Level42::Value` in step with its contact with the scale.
 * Presses and contacts also go to the settle helper, which update() runs before the drag.
 */
#include "levels/Level42Drag.h"

#include "engine/physics.h"
#include "engine/world.h"
#include "levels/Level42.h"
#include "levels/LevelScript.h"

namespace trickery {

void Level42Drag::onPointerDown(const eng::PointerEvent&) {
    isTouch = true;
    settle_.press();
}

void Level42Drag::onPointerUp(const eng::PointerEvent&) {
    isTouch = false;
    settle_.release();
}

void Level42Drag::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag(tags::Player)) return;
    Level42::Value += KGgm;
    settle_.contactBegin();
}

// Adds no weight: stay repeats for as long as the contact lasts, so the total would keep climbing.
void Level42Drag::onTriggerStay(eng::Collider& other) {
    if (other.compareTag(tags::Player)) settle_.contactStay();
}

void Level42Drag::onTriggerExit(eng::Collider& other) {
    if (!other.compareTag(tags::Player)) return;
    settle_.contactEnd();
    // Must take off what enter added. If `KGgm` went from 3 to 4 while on the scale, leaving would
    // put the total 1 too low.
    Level42::Value -= KGgm;
}

void Level42Drag::update() {
    settle_.update(object(), {0, PosY}, world().time().deltaTime);
    drag_.update(world(), object(), isTouch);
}

ENG_COMPONENT(Level42Drag) {
    t.field("KGgm", &Level42Drag::KGgm)
        .field("PosY", &Level42Drag::PosY)
        .field("isTouch", &Level42Drag::isTouch);
}

}  // namespace trickery
