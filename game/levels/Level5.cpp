/*
 * Contact with a "Finish" piece swaps it for the finished letter and starts the win; from then on
 * update() glides the letter to its place.
 */
#include "levels/Level5.h"

#include "engine/physics.h"
#include "engine/world.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

void Level5::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag(tags::Finish)) return;
    if (eng::Object* letter = Fbot.get()) {
        letter->setActive(true);
        // The letter takes over the position of the dropped piece, so the swap shows no jump and
        // the glide starts from there.
        letter->setPosition(other.object().position());
    }
    other.object().setActive(false);
    isStart = true;
    Win();
}

void Level5::update() {
    if (!isStart) return;
    if (eng::Object* letter = Fbot.get())
        mechanics::glideLocal(*letter, kRest, kRate, world().time().deltaTime);
}

ENG_COMPONENT(Level5) {
    levelScriptFields(t);
    t.field("Fbot", &Level5::Fbot).field("isStart", &Level5::isStart).op("yycf", &Level5::yycf);
}

}  // namespace trickery
