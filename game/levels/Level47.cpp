/*
 * Steps a shake detector every frame and treats its two reports apart: a due win starts the win, a
 * detected shake plays the opening. `Value` is copied in before the step and out after it.
 */
#include "levels/Level47.h"

#include "engine/animation.h"
#include "engine/world.h"

namespace trickery {

void Level47::start() {
    shake_ = mechanics::ShakeDetector(mechanics::ShakeDetector::Latch::None);
    shake_.start(world().input().acceleration());
    Value = 0;
    b = false;
}

void Level47::update() {
    shake_.Value = Value;
    mechanics::ShakeDetector::Step step = shake_.update(world());
    Value = shake_.Value;
    if (step.winDue) Win();
    if (step.detected) opened();
}

void Level47::opened() {
    if (eng::Object* bottle = Open.get())
        if (auto* anim = bottle->get<eng::Animation>()) anim->play(kOpenClip);
    // `b` guards only the sound: a second shake replays the clip and shows the marker, but stays
    // silent until start() clears it.
    if (!b) playLevelSound();
    b = true;
    show(OK);
}

ENG_COMPONENT(Level47) {
    levelScriptFields(t);
    t.field("Open", &Level47::Open).field("Value", &Level47::Value).field("b", &Level47::b);
    t.clipsUsed({Level47::kOpenClip});
}

}  // namespace trickery
