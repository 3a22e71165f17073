/*
 * Lets a box absorb smaller ones while they touch. A swallow marks the victim, raises the shared
 * count in Level17Helper and sets a target scale, toward which update() then glides the winner.
 */
#include "levels/Level17.h"

#include "engine/physics.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "levels/Level17Helper.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

void Level17::start() {
    valueXscale = kGrowth;
    isValue = false;
    isScale = false;
}

void Level17::update() {
    if (!isScale) return;
    object().setLocalScale(mechanics::glide(object().localScale(), {Scaleint, Scaleint, 0}, kRate,
                                            world().time().deltaTime));
}

void Level17::onTriggerStay(eng::Collider& other) {
    if (isValue || absorbed_) return;
    eng::Object& food = other.object();
    auto* box = food.get<Level17>();
    if (!box || box->absorbed_ || food.destroyed()) return;
    float own = object().localScale().x;
    // Equal boxes leave each other alone, since the food must be strictly smaller.
    if (!(food.localScale().x < own)) return;
    box->absorbed_ = true;
    ++Level17Helper::VALUE;
    // Growth starts from the current scale, not the pending target: a box at 0.30 aims for 0.35,
    // but a second swallow at 0.32 makes the target 0.37.
    Scaleint = own + valueXscale;
    isScale = true;
    food.setLocalScale({0, 0, 0});
    world().destroy(&food);
}

ENG_COMPONENT(Level17) {
    t.field("isValue", &Level17::isValue)
        .field("valueXscale", &Level17::valueXscale)
        .field("Scaleint", &Level17::Scaleint)
        .field("isScale", &Level17::isScale);
}

}  // namespace trickery
