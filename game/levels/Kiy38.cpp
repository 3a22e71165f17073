#include "levels/Kiy38.h"

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

namespace {
void play(eng::Object& o, const char* clip) {
    if (auto* anim = o.get<eng::Animation>()) anim->play(clip);
}
}  // namespace

void Kiy38::start() {
    isFinish = false;
    isTouch = false;
    startY_ = object().localPosition().y;
}

void Kiy38::update() {
    float dt = world().time().deltaTime;
    if (isTouch) {
        pull_.update(world().input(), object(), isTouch, dt);  // a second finger freezes it
        return;
    }
    // Let go: back to the start height (a running "KiyAnim" sets the height itself).
    mechanics::glideLocal(object(), {object().localPosition().x, startY_}, kRate, dt);
}

void Kiy38::onTriggerEnter(eng::Collider& other) {
    if (other.compareTag(tags::Respawn)) {
        play(object(), kBackClip);
        isTouch = false;  // the strike is over; a new one needs a new press
        return;
    }
    if (!other.compareTag(tags::Player)) return;
    playLevelSound();
    if (isFinish) {
        play(other.object(), kWinClip);
        Win();
    } else {
        play(other.object(), kMissClip);
    }
}

ENG_COMPONENT(Kiy38) {
    levelScriptFields(t, {.ok = nullptr});
    t.field("isTouch", &Kiy38::isTouch);
    t.clipsUsed({Kiy38::kBackClip, Kiy38::kMissClip, Kiy38::kWinClip});
}

}  // namespace trickery
