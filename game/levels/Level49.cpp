/*
 * Turns gear one while the static isRotate is set, which Level49Helper does after the slide.
 * Contact with the "Finish" spot only raises flags and starts the win; update() then does the
 * turning and gliding frame by frame.
 */
#include "levels/Level49.h"

#include <cmath>

#include "engine/physics.h"
#include "engine/world.h"
#include "levels/Drag.h"
#include "levels/Level49Helper.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

void Level49::start() {
    // Being static, isRotate outlives this object; without the reset a replayed level would begin
    // with the gear spinning.
    isRotate = false;
    isMoveTwo = false;
    isMove = false;
}

void Level49::update() {
    float dt = static_cast<float>(world().time().deltaTime);
    // With Value 5 this is 5 x 20 = 100 degrees per second, so a 0.02 s frame turns the gear by 2
    // degrees.
    float turn = dt * static_cast<float>(Value) * kDegreesPerValue;
    eng::Object& one = object();
    if (isRotate) one.setLocalRotation(one.localRotation() + turn);
    eng::Object* two = TwoGM.get();
    if (!two) return;
    // Gear two's angle is derived from gear one's, not accumulated, so the two cannot drift apart:
    // with gear one at 40 degrees, gear two stands at 15 - 40 = -25.
    if (isMoveTwo) {
        // Turning the other way with the teeth half a tooth apart keeps the pair meshed.
        two->setLocalRotation(kToothAngle / 2 - one.localRotation());
    }
    if (isMove) {
        mechanics::glideLocal(*two, kTwoPlace, kGlideRate, dt);
        if (eng::Object* spot = spot_.get())
            one.setPosition(mechanics::glide(one.position(), spot->position(), kGlideRate, dt));
    }
}

void Level49::touch(eng::Collider& other) {
    // Enter and stay both lead here, so a gear already resting on the spot is accepted once the
    // slide succeeds.
    if (!other.compareTag(tags::Finish) || !Level49Helper::isFinish) return;
    spot_ = eng::ObjectRef(&other.object());
    isMoveTwo = true;
    switchOffDrag(TwoGM.get());
    isMove = true;
    Win();
}

void Level49::switchOffDrag(eng::Object* o) {
    if (!o) return;
    if (auto* drag = o->get<Drag>()) drag->setEnabled(false);
}

// Lookup and gear one's drag off, 0.3 s, marker, 2.5 s, win panel.
WinForm Level49::winForm() {
    return WinForm::standard(0.3, 2.5).atFirst([this] { switchOffDrag(&object()); });
}

ENG_COMPONENT(Level49) {
    levelScriptFields(t);
    t.field("Value", &Level49::Value)
        .field("TwoGM", &Level49::TwoGM)
        .field("isMoveTwo", &Level49::isMoveTwo)
        .field("isMove", &Level49::isMove);
}

}  // namespace trickery
