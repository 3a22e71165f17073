/*
 * Passes the finger count and the shared isFinish flag to the slide gesture each frame, and sets
 * Level49 spinning when the gesture reports success.
 */
#include "levels/Level49Helper.h"

#include "engine/world.h"
#include "levels/Level49.h"

namespace trickery {

void Level49Helper::start() {
    isFinish = false;
    count_ = {};
}

void Level49Helper::update() {
    bool slid = slide_.update(world().input(), count_.value, isFinish, object());
    sensitivity = slide_.sensitivity;
    if (slid) Level49::isRotate = true;
}

ENG_COMPONENT(Level49Helper) {
    t.field("sensitivity", &Level49Helper::sensitivity);
}

}  // namespace trickery
