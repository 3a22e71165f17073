#include "levels/Level6.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "levels/Level6Helper.h"

namespace trickery {

Level6::Level6()
    : pinch_(mechanics::PinchTest::Spread, kSpread),
      grow_({kFullScale, kFullScale, 0}, kRate, kSwitchScale) {}

void Level6::cds() {
    object().setLocalScale({kFullScale, kFullScale, 0});
}

void Level6::update() {
    bool spread = pinch_.updateByCount(world().input(), count_.value == 2);
    sensitivity = pinch_.measure.sensitivity;
    grow_.update(object(), world().time().deltaTime, spread);
    if (grow_.atTarget(object(), kFullEpsilon)) Level6Helper::IsFinish = true;
}

ENG_COMPONENT(Level6) {
    t.field("sensitivity", &Level6::sensitivity)
        .op("PressDown", &Level6::PressDown)
        .op("Pressup", &Level6::Pressup)
        .op("cds", &Level6::cds);
}

}  // namespace trickery
