/*
 * Runs the stretch gesture every frame with the current press count; when it fires, the level is
 * won and both clips start.
 */
#include "levels/Level20.h"

#include "engine/animation.h"
#include "engine/world.h"

namespace trickery {

namespace {
// A missing object or animation is skipped quietly, so an unset GM2 does not stop the win.
void play(eng::Object* o, const char* clip) {
    if (!o) return;
    if (auto* anim = o->get<eng::Animation>()) anim->play(clip);
}
}  // namespace

void Level20::start() {
    isFinish = false;
    count_ = {};
}

void Level20::update() {
    bool fired = stretch_.update(world().input(), count_.value, isFinish, object());
    // Copied before the early return, so the registered field follows the gesture even on frames
    // that do not fire.
    sensitivity = stretch_.sensitivity;
    if (!fired) return;
    Win();
    play(&object(), kClip);
    play(GM2.get(), kHelperClip);
}

ENG_COMPONENT(Level20) {
    levelScriptFields(t);
    t.field("GM2", &Level20::GM2)
        .field("isFinish", &Level20::isFinish)
        .field("sensitivity", &Level20::sensitivity)
        .op("PressDown", &Level20::PressDown)
        .op("Pressup", &Level20::Pressup);
    t.clipsUsed({Level20::kClip, Level20::kHelperClip});
}

}  // namespace trickery
