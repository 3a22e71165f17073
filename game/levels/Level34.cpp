/*
 * Decides on each click, from isFinish, whether the snail wins or falls, and plays the matching
 * clip. isNope latches the win, so that branch runs once until start clears it.
 */
#include "levels/Level34.h"

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "levels/Level34Uli.h"
#include "menu/Vibration.h"

namespace trickery {

void Level34::start() {
    isFinish = false;
    isNope = false;
    Level34Uli::isFinish = false;
}

void Level34::Click() {
    if (isFinish && !isNope) {
        isNope = true;
        play("WinUli");
        Win();
        Level34Uli::isFinish = false;
        if (auto* box = object().get<eng::BoxCollider>()) box->setEnabled(false);
    } else if (!isFinish) {
        play("DeadUli");
        // Runs as a sequence, so Click returns at once and the vibration follows kBuzzAfter later.
        startSequence(buzzAfterFall());
    }
}

void Level34::play(const char* clip) {
    // A missing snail or Animation skips only the clip; the win or the buzz still goes ahead.
    if (eng::Object* snail = Uli.get())
        if (auto* anim = snail->get<eng::Animation>()) anim->play(clip);
}

eng::Task Level34::buzzAfterFall() {
    co_await eng::wait(kBuzzAfter);
    Vibration::Vibrate(world());
}

ENG_COMPONENT(Level34) {
    levelScriptFields(t, {.ok = nullptr});
    t.clipsUsed({"WinUli", "DeadUli"});
    t.field("Uli", &Level34::Uli).field("isNope", &Level34::isNope).op("Click", &Level34::Click);
}

}  // namespace trickery
