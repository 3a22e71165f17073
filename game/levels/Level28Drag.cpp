/*
 * Moves the coin each frame, through home_ and then drag_, and handles its contact with the jar.
 * Pointer events set isTouch for the drag and tell home_ about the press and release; the trigger
 * callbacks then ask home_ whether a contact counts. An accepted contact raises the shared
 * BankaLevel28::Value, changes the picture and destroys the coin after a delay.
 */
#include "levels/Level28Drag.h"

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "levels/BankaLevel28.h"

namespace trickery {

void Level28Drag::update() {
    home_.update(object(), {startPosX, startPosY}, world().time().deltaTime);
    drag_.update(world(), object(), isTouch);
}

void Level28Drag::onPointerDown(const eng::PointerEvent&) {
    isTouch = true;
    home_.press();
}

void Level28Drag::onPointerUp(const eng::PointerEvent&) {
    isTouch = false;
    home_.release(*this);
}

void Level28Drag::jar(eng::Collider& other) {
    // Runs on enter and on every stay, so jarContact has to gate the count. The tag is tested
    // first, so other colliders never reach home_.
    if (!other.compareTag(tags::Finish) || !home_.jarContact()) return;
    ++BankaLevel28::Value;
    playLevelSound();
    // An empty sprt keeps the current picture; an Image is tried only when there is no Sprite.
    if (!sprt.empty()) {
        if (auto* sprite = object().get<eng::Sprite>())
            sprite->art = sprt;
        else if (auto* image = object().get<eng::Image>())
            image->art = sprt;
    }
    if (auto* anim = object().get<eng::Animation>()) anim->play("CoinAnim");
    startSequence(vanish());
}

eng::Task Level28Drag::vanish() {
    // Gives the clip time to be seen before the object goes, and this component with it.
    co_await eng::wait(kVanish);
    world().destroy(&object());
}

ENG_COMPONENT(Level28Drag) {
    t.field("aus", &LevelScript::aus).asset("auc", "sound", &LevelScript::auc);
    t.field("startPosX", &Level28Drag::startPosX)
        .field("startPosY", &Level28Drag::startPosY)
        .asset("sprt", "art", &Level28Drag::sprt)
        .field("isTouch", &Level28Drag::isTouch);
    t.clipsUsed({"CoinAnim"});
}

}  // namespace trickery
