/*
 * Feeds the input and the finger count to a stretch gesture each frame, and plays the clip and
 * starts the win when it fires. The change of room colour and snail pictures is a callback handed
 * to the win form, so update does not make it directly.
 */
#include "levels/Level23.h"

#include "engine/animation.h"
#include "engine/world.h"

namespace trickery {

WinForm Level23::winForm() {
    return WinForm::level23([this] {
        world().camera().background = kDusk;
        show(GM2, false);
        show(GM1);
    });
}

void Level23::start() {
    isFinish = false;
    count_ = {};
    stretch_.f0start = {};
}

void Level23::update() {
    bool fired = stretch_.update(world().input(), count_.value, isFinish, object());
    // Copied before the early return, so the registered field stays current on frames that do not
    // fire.
    sensitivity = stretch_.sensitivity;
    if (!fired) return;
    // The clip is optional: an object without an Animation still wins.
    if (auto* animation = object().get<eng::Animation>()) animation->play(kUnscrewClip);
    Win();
}

ENG_COMPONENT(Level23) {
    levelScriptFields(t);
    t.field("GM1", &Level23::GM1)
        .field("GM2", &Level23::GM2)
        .field("isFinish", &Level23::isFinish)
        .field("sensitivity", &Level23::sensitivity)
        .op("PressDown", &Level23::PressDown)
        .op("Pressup", &Level23::Pressup)
        .clipsUsed({Level23::kUnscrewClip});
}

}  // namespace trickery
