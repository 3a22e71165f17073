/*
 * Counts presses on the object, passes the count to the slide gesture, and on success starts both
 * the win and the glide.
 */
#include "levels/Level43.h"

#include "engine/world.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

void Level43::start() {
    isMove = false;
    isFinish_ = false;
    value_ = 0;
}

void Level43::update() {
    if (stretch_.update(world().input(), value_, isFinish_, object())) {
        isMove = true;
        Win();
    }
    sensitivity = stretch_.sensitivity;
    if (!isMove) return;
    // Worked out every frame, so the object follows `gmRos` if it moves: at y = -50 the rest is
    // 50, and with no `gmRos` it is 100.
    float restY = (gmRos ? gmRos->localPosition().y : 0) + kRestAboveRos;
    mechanics::glideLocal(object(), {0, restY}, kRate, world().time().deltaTime);
}

ENG_COMPONENT(Level43) {
    levelScriptFields(t);
    t.field("gmRos", &Level43::gmRos)
        .field("isMove", &Level43::isMove)
        .field("sensitivity", &Level43::sensitivity);
}

}  // namespace trickery
