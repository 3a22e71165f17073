/*
 * Contact events keep a running balance in Finished, and update() wins when it finds exactly 1.
 * The two flags separately decide whether the dragged piece glides.
 */
#include "levels/Level50.h"

#include "engine/physics.h"
#include "engine/world.h"
#include "levels/Drag.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

void Level50::start() {
    // The contact with the starting "Finish" area has to be counted after this reset, or leaving
    // that area would give 1 without any "Player" contact.
    Finished = 0;
    isExit = false;
    isCome = false;
}

void Level50::onTriggerEnter(eng::Collider& other) {
    if (other.compareTag(tags::Finish)) {
        isExit = false;
        --Finished;
    } else if (other.compareTag(tags::Player)) {
        isCome = true;
        ++Finished;
    }
}

void Level50::onTriggerExit(eng::Collider& other) {
    if (other.compareTag(tags::Finish)) {
        isExit = true;
        ++Finished;
    } else if (other.compareTag(tags::Player)) {
        isCome = false;
        --Finished;
    }
}

void Level50::update() {
    eng::Object* piece = Ogm.get();
    // Starting in a "Finish" area gives -1, leaving it 0, and touching a "Player" area 1. Touching
    // "Player" while still inside "Finish" gives only 0.
    if (Finished == 1) {
        Finished = kSolved;
        if (piece)
            if (auto* drag = piece->get<Drag>()) drag->setEnabled(false);
        Win();
        show(OK);
    }
    // The glide pauses if the "Player" contact ends and resumes when it returns.
    if (isCome && isExit && piece)
        mechanics::glideLocal(*piece, kPlace, kGlideRate,
                              static_cast<float>(world().time().deltaTime));
}

ENG_COMPONENT(Level50) {
    levelScriptFields(t);
    t.field("Ogm", &Level50::Ogm)
        .field("Finished", &Level50::Finished)
        .field("isExit", &Level50::isExit)
        .field("isCome", &Level50::isCome);
}

}  // namespace trickery
