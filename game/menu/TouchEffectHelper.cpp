/*
 * Passes each frame's touches to a TapClassifier and puts a fresh copy of the effect template at
 * every tap that lies inside this object's rectangle. start() copies the settings into the
 * classifier, so later changes to the fields do not reach it.
 */
#include "menu/TouchEffectHelper.h"

#include "engine/registry.h"
#include "engine/world.h"

namespace trickery {

ENG_COMPONENT(TouchEffectHelper) {
    t.field("clickPref", &TouchEffectHelper::clickPref)
        .field("parenPref", &TouchEffectHelper::parenPref)
        .field("detectSwipeOnlyAfterRelease", &TouchEffectHelper::detectSwipeOnlyAfterRelease)
        .field("SWIPE_THRESHOLD", &TouchEffectHelper::SWIPE_THRESHOLD);
}

void TouchEffectHelper::start() {
    taps_.detectSwipeOnlyAfterRelease = detectSwipeOnlyAfterRelease;
    taps_.SWIPE_THRESHOLD = SWIPE_THRESHOLD;
}

void TouchEffectHelper::update() {
    if (!canShowXX) return;
    for (eng::Vec2 tap : taps_.track(world().input().touches()))
        if (IsInRect(object(), tap)) PlayAnim(tap);
}

bool TouchEffectHelper::IsInRect(const eng::Object& rectObject, eng::Vec2 screen) const {
    // An object without a rectangle matches no tap.
    return rectObject.rect() && rectObject.screenPointInRect(screen);
}

void TouchEffectHelper::PlayAnim(eng::Vec2 pos) {
    eng::Object* original = clickPref.get();
    if (!original) return;
    eng::Vec2 w = world().camera().screenToWorld(pos);
    eng::Object* copy = world().instantiate(*original, parenPref.get());
    // The layout pass runs before the position is written, so it cannot overwrite it.
    world().forceLayoutUpdate();
    copy->setPosition({w.x, w.y, 0});
    copy->setActive(true);
}

}  // namespace trickery
