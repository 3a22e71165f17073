/*
 * Feeds the spread gesture into the growth on each frame and, at full size, raises the static flag
 * that Level6Helper waits for.
 */
#include "levels/Level6.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "levels/Level6Helper.h"

namespace trickery {

// Sets the scale only; raising the flag is still left to update.
void Level6::cds() {
    object().setLocalScale({kFullScale, kFullScale, 0});
}

void Level6::update() {
    grow_.update(object(), world().time().deltaTime, spreadApart());
    if (grow_.atTarget(object(), kFullEpsilon)) Level6Helper::IsFinish = true;
}

ENG_COMPONENT(Level6) {
    t.field("sensitivity", &Level6::sensitivity)
        .op("PressDown", &Level6::PressDown)
        .op("Pressup", &Level6::Pressup)
        .op("cds", &Level6::cds);
}

}  // namespace trickery
