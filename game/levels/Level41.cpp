/*
 * Runs a shake detector and wins when its step says the win is due. `Value` and `isEnaible` mirror
 * the detector's state: each frame copies them in, steps it, and copies them out. The win form
 * plays the breaking clip first, then the shards with the level sound.
 */
#include "levels/Level41.h"

#include "engine/animation.h"
#include "engine/world.h"

namespace trickery {

void Level41::start() {
    shake_ = mechanics::ShakeDetector(mechanics::ShakeDetector::Latch::OnWin);
    // The new detector gets the current acceleration before its first step, so this must follow
    // the rebuild above.
    shake_.start(world().input().acceleration());
    Value = 0;
    isEnaible = false;
}

// Only triggers: the resulting `Value` goes back into the detector at the next update(), and the
// win is decided there.
void Level41::ikjjc() {
    shake_.isEnaible = isEnaible;
    shake_.trigger();
    Value = shake_.Value;
}

void Level41::update() {
    // The scene may have set the fields; the detector holds the truth from here on.
    shake_.Value = Value;
    shake_.isEnaible = isEnaible;
    mechanics::ShakeDetector::Step step = shake_.update(world());
    Value = shake_.Value;
    isEnaible = shake_.isEnaible;
    if (step.winDue) Win();
}

WinForm Level41::winForm() {
    return WinForm::level41([this] { play(kBreakClip); },
                            [this] {
                                // Both clips run on the same Animation, so the first is stopped
                                // before the second starts.
                                stop(kBreakClip);
                                play(kShardsClip);
                                playLevelSound();
                            });
}

void Level41::play(const char* clip) {
    if (auto* anim = object().get<eng::Animation>()) anim->play(clip);
}

void Level41::stop(const char* clip) {
    if (auto* anim = object().get<eng::Animation>()) anim->stop(clip);
}

ENG_COMPONENT(Level41) {
    levelScriptFields(t);
    t.field("Value", &Level41::Value).field("isEnaible", &Level41::isEnaible);
    t.op("ikjjc", &Level41::ikjjc);
    t.clipsUsed({Level41::kBreakClip, Level41::kShardsClip});
}

}  // namespace trickery
