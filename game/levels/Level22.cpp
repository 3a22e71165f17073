/*
 * Keeps the shared Level22Off::isFinish in step with the Finish trigger, and wins on a click if
 * the picture currently has the tint that Level22Off::glow gives the car.
 */
#include "levels/Level22.h"

#include <cmath>

#include "engine/physics.h"
#include "engine/render.h"
#include "levels/Level22Off.h"

namespace trickery {

bool Level22::glows() const {
    auto* g = object().get<eng::Graphic>();
    if (!g) return false;
    // Tints are compared as stored, so plain white (1, 1, 1) fails: 255 - 1 is far above
    // kWhiteEpsilon.
    const eng::Color white = Level22Off::kOverWhite;
    auto near = [](float a, float b) { return std::fabs(a - b) < kWhiteEpsilon; };
    return near(g->color.r, white.r) && near(g->color.g, white.g) && near(g->color.b, white.b) &&
           near(g->color.a, white.a);
}

void Level22::onTriggerEnter(eng::Collider& other) {
    if (other.compareTag(tags::Finish)) Level22Off::isFinish = true;
}

void Level22::onTriggerExit(eng::Collider& other) {
    if (other.compareTag(tags::Finish)) Level22Off::isFinish = false;
}

void Level22::onPointerClick(const eng::PointerEvent&) {
    if (glows()) Win();
}

ENG_COMPONENT(Level22) {
    levelScriptFields(t);
}

}  // namespace trickery
