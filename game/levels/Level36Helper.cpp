/*
 * Moves one item by finger and takes it off the static count in `Level36` when it touches the
 * stretched tape. Trigger events keep a contact count for the drop test, while the settle helper's
 * `isMove` marks an item as already counted. Each frame runs the settling first and the drag after
 * it.
 */
#include "levels/Level36Helper.h"

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "levels/Level36.h"
#include "levels/LevelScript.h"
#include "shell/PrefKeys.h"

namespace trickery {

// Contacts are counted, not flagged: with two tagged colliders touched, leaving one takes 2 to 1
// and the item is still on the tape.
void Level36Helper::onTriggerEnter(eng::Collider& other) {
    if (other.compareTag(tags::Finish)) ++tapeContacts_;
}

void Level36Helper::onTriggerExit(eng::Collider& other) {
    if (other.compareTag(tags::Finish) && tapeContacts_ > 0) --tapeContacts_;
}

// Counting hangs on stay, not enter, because an item may already lie on the tape when `IsFinish`
// turns true and would then get no new enter.
void Level36Helper::onTriggerStay(eng::Collider& other) {
    // The collider goes off with the first count, but the step may still report other zones.
    if (!other.compareTag(tags::Finish) || !Level36::IsFinish || settle_.isMove) return;
    --Level36::MainValue;
    settle_.zoneContact(object(), other.object());
}

void Level36Helper::onPointerUp(const eng::PointerEvent&) {
    isTouch = false;
    if (onTape() && !Level36::IsFinish && !settle_.isMove) refused();
}

void Level36Helper::refused() {
    if (eng::Animation* picture = wobble.get()) {
        picture->stop(kWobbleClip);  // a second drop rocks it afresh
        picture->play(kWobbleClip);
    }
    if (auto* source = object().get<eng::AudioSource>(); source && keys::soundOn(world().prefs()))
        source->play();
}

void Level36Helper::update() {
    settle_.update(object(), target, world().time().deltaTime);
    drag_.update(world(), object(), isTouch);
}

ENG_COMPONENT(Level36Helper) {
    t.field("target", &Level36Helper::target)
        .field("isTouch", &Level36Helper::isTouch)
        .field("wobble", &Level36Helper::wobble);
    t.clipsUsed({Level36Helper::kWobbleClip});
}

}  // namespace trickery
