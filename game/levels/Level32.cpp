/*
 * Polls the tilt each frame and, when it passes, shows both pictures, plays the clip and hides the
 * object's own picture before calling Win.
 */
#include "levels/Level32.h"

#include "engine/animation.h"
#include "engine/world.h"

namespace trickery {

void Level32::update() {
    if (!tilt_.update(world())) return;
    show(Gm1);
    show(Gm2);
    if (eng::Object* sponge = Gub.get())
        if (auto* anim = sponge->get<eng::Animation>()) anim->play("Gubka");
    // Only the picture component is switched off, not the object, which still carries this level's
    // script.
    if (auto* sprite = object().get<eng::Sprite>()) sprite->setEnabled(false);
    if (auto* image = object().get<eng::Image>()) image->setEnabled(false);
    Win();
}

ENG_COMPONENT(Level32) {
    levelScriptFields(t);
    t.field("Gm1", &Level32::Gm1).field("Gm2", &Level32::Gm2).field("Gub", &Level32::Gub);
    t.clipsUsed({"Gubka"});
}

}  // namespace trickery
