/*
 * Feeds touches to a pinch that presses on this object arm; when the spread passes, replace swaps
 * in GM and wins. Pointer events only change the arming, and update does the measuring.
 */
#include "levels/Level.h"

#include "engine/world.h"
#include "menu/BadAnswerClick.h"

namespace trickery {

void Level::update() {
    if (pinch_.updateByTouches(world().input(), arming_.Istouch)) replace();
}

void Level::onPointerDown(const eng::PointerEvent&) {
    arming_.pointerDown(world().input());
}

void Level::onPointerUp(const eng::PointerEvent&) {
    arming_.pointerUp(world().input());
}

void Level::replace() {
    if (eng::Object* gm = GM.get()) {
        // Moved before it is activated, so it first appears on the object's spot. With GM unset
        // the level is still won.
        gm->setPosition(object().position());
        gm->setActive(true);
    }
    BadAnswerClick::canShowX = false;
    Win();
    // The picture goes; the object stays to keep the gesture and its collider.
    if (auto* image = object().get<eng::Image>()) image->setEnabled(false);
    if (auto* sprite = object().get<eng::Sprite>()) sprite->setEnabled(false);
}

ENG_COMPONENT(Level) {
    levelScriptFields(t, {.panel = "WinPanel"});
    levelSceneMoves(t);
    t.field("GM", &Level::GM);
}

}  // namespace trickery
