#include "levels/Level19.h"

#include "engine/world.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

void Level19::start() {
    isFinish = false;
    count_ = {};
}

void Level19::update() {
    if (spreadApart()) open();
    if (!isFinish) return;
    float dt = world().time().deltaTime;
    if (eng::Object* lid = GM1.get()) mechanics::glideLocal(*lid, kLidOpen, kRate, dt);
    if (eng::Object* body = GM2.get()) mechanics::glideLocal(*body, kBodyOpen, kRate, dt);
}

// Every frame the spread holds would start the sequence again; the first run is the one the
// player sees, so later ones are not started.
void Level19::open() {
    if (isFinish) return;
    isFinish = true;
    Win();
    show(OK);
}

ENG_COMPONENT(Level19) {
    levelScriptFields(t, {.ok = "Ok"});
    t.field("GM1", &Level19::GM1)
        .field("GM2", &Level19::GM2)
        .field("isFinish", &Level19::isFinish)
        .field("sensitivity", &Level19::sensitivity)
        .op("PressDown", &Level19::PressDown)
        .op("Pressup", &Level19::Pressup);
}

}  // namespace trickery
