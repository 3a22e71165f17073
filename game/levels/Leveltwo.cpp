#include "levels/Leveltwo.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/world.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

Leveltwo::Leveltwo() : pinch_(mechanics::PinchTest::PinchIn, kPinchIn) {}

void Leveltwo::update() {
    if (pinch_.updateByTouches(world().input(), spots_.armed())) {
        isMove = true;
        Win();
    }
    sensitivity = pinch_.measure.sensitivity;
    if (!isMove) return;
    float dt = world().time().deltaTime;
    if (eng::Object* one = GM1.get()) mechanics::glideLocal(*one, kRestOne, kRate, dt);
    if (eng::Object* two = GM2.get()) mechanics::glideLocal(*two, kRestTwo, kRate, dt);
}

int Leveltwo::spotAt(eng::Vec2 screen) const {
    auto inside = [&](const eng::ObjectRef& ref) {
        eng::Object* o = ref.get();
        return o && o->activeInHierarchy() && o->rect() && o->screenPointInRect(screen);
    };
    if (inside(GM1)) return 1;
    if (inside(GM2)) return 2;
    return 0;
}

void Leveltwo::onPointerDown(const eng::PointerEvent& e) {
    int spot = spotAt(e.position);
    if (spot == 0) return;
    presses_.push_back({e.fingerId, spot});
    if (spot == 1) downOne();
    else downTwo();
}

// The release belongs to the spot that took the press, wherever the finger lifts.
void Leveltwo::onPointerUp(const eng::PointerEvent& e) {
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [&](const Press& p) { return p.finger == e.fingerId; });
    if (it == presses_.end()) return;
    if (it->spot == 1) UpOne();
    else upTwo();
    presses_.erase(it);
}

ENG_COMPONENT(Leveltwo) {
    levelScriptFields(t);
    levelSceneMoves(t);
    t.field("GM1", &Leveltwo::GM1)
        .field("GM2", &Leveltwo::GM2)
        .field("isMove", &Leveltwo::isMove)
        .field("sensitivity", &Leveltwo::sensitivity)
        .op("downOne", &Leveltwo::downOne)
        .op("UpOne", &Leveltwo::UpOne)
        .op("downTwo", &Leveltwo::downTwo)
        .op("upTwo", &Leveltwo::upTwo);
}

}  // namespace trickery
