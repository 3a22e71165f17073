/*
 * Logs pointer and trigger events and can move its object along with the finger pressing it.
 * Pointer down stores the finger id that update() follows, and pointer up sets it back to -1,
 * which stops the following.
 */
#include "engine/probe.h"

#include "engine/physics.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace eng {

void EventProbe::onPointerDown(const PointerEvent& e) {
    world().info("probe " + object().name() + " down");
    finger_ = e.fingerId;
}

void EventProbe::onPointerUp(const PointerEvent&) {
    world().info("probe " + object().name() + " up");
    finger_ = -1;
}

void EventProbe::onPointerClick(const PointerEvent&) {
    world().info("probe " + object().name() + " click");
}

void EventProbe::onTriggerEnter(Collider& other) {
    world().info("probe " + object().name() + " enter " + other.object().name());
}

void EventProbe::onTriggerExit(Collider& other) {
    world().info("probe " + object().name() + " exit " + other.object().name());
}

void EventProbe::update() {
    if (!followPointer || finger_ < 0) return;
    if (const Touch* t = world().input().touchById(finger_)) {
        Vec2 w = world().camera().screenToWorld(t->position);
        // Only x and y follow the finger; z keeps its value.
        object().setPosition({w.x, w.y, object().position().z});
    }
}

// Empty, but a reference to it makes a linker take this object file from a static library.
void linkProbe() {}

ENG_COMPONENT(EventProbe) {
    t.field("followPointer", &EventProbe::followPointer);
}

}  // namespace eng
