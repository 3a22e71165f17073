/*
 * In each frame that finds the fingers spread, shows the pocket and sets the static
 * `Kiy38::isFinish`, which nothing here clears. The flag is set even if `BilLunka` is not wired.
 */
#include "levels/Level38Helper.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "levels/Kiy38.h"

namespace trickery {

void Level38Helper::update() {
    if (!spreadApart()) return;
    if (eng::Object* big = BilLunka.get()) big->setActive(true);
    Kiy38::isFinish = true;
}

ENG_COMPONENT(Level38Helper) {
    t.field("BilLunka", &Level38Helper::BilLunka)
        .field("sensitivity", &Level38Helper::sensitivity)
        .op("PressDown", &Level38Helper::PressDown)
        .op("Pressup", &Level38Helper::Pressup);
}

}  // namespace trickery
