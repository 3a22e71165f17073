/*
 * Passes the finger count to a sideways stretch gesture each frame; when it fires, the clip plays
 * if there is an Animation, and the win starts.
 */
#include "levels/Level25.h"

#include "engine/animation.h"
#include "engine/world.h"

namespace trickery {

void Level25::start() {
    isFinish = false;
    count_ = {};
}

void Level25::update() {
    bool fired = stretch_.update(world().input(), count_.value, isFinish, object());
    // Mirrors the gesture's reading even on frames that do not fire.
    sensitivity = stretch_.sensitivity;
    if (!fired) return;
    if (auto* anim = object().get<eng::Animation>()) anim->play(kClip);
    Win();
}

ENG_COMPONENT(Level25) {
    levelScriptFields(t);
    t.field("isFinish", &Level25::isFinish).field("sensitivity", &Level25::sensitivity);
    t.clipsUsed({Level25::kClip});
}

}  // namespace trickery
