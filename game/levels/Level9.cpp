#include "levels/Level9.h"

#include "engine/world.h"

namespace trickery {

Level9::Level9()
    : pinch_(mechanics::PinchTest::Spread, kSpread),
      grow_({kFullScale, kFullScale, 0}, kRate, kSwitchScale) {}

void Level9::update() {
    bool spread = pinch_.updateByCount(world().input(), count_.value == 2);
    sensitivity = pinch_.measure.sensitivity;
    if (grow_.update(object(), world().time().deltaTime, spread)) Win();
}

ENG_COMPONENT(Level9) {
    levelScriptFields(t);
    t.field("X", &Level9::X)
        .field("sensitivity", &Level9::sensitivity)
        .op("PressDown", &Level9::PressDown)
        .op("Pressup", &Level9::Pressup);
}

}  // namespace trickery
