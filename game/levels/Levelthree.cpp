#include "levels/Levelthree.h"

#include <algorithm>

#include "engine/world.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

void Levelthree::update() {
    bool holding = pinch_.updateByTouches(world().input(), spots_.armed());
    sensitivity = pinch_.measure.sensitivity;
    if (holding) bringTogether();
}

void Levelthree::bringTogether() {
    eng::Object* one = GM1.get();
    eng::Object* two = GM2.get();
    if (!one || !two) return;
    float dt = world().time().deltaTime;
    one->setPosition(mechanics::glide(one->position(), {kMeetOne.x, kMeetOne.y, 0}, kRate, dt));
    two->setPosition(mechanics::glide(two->position(), {kMeetTwo.x, kMeetTwo.y, 0}, kRate, dt));
    if ((one->position().xy() - two->position().xy()).length() < kClose) show(WinTxt);
}

int Levelthree::spotAt(eng::Vec2 screen) const {
    auto inside = [&](const eng::ObjectRef& ref) {
        eng::Object* o = ref.get();
        return o && o->activeInHierarchy() && o->rect() && o->screenPointInRect(screen);
    };
    if (inside(GM1)) return 1;
    if (inside(GM2)) return 2;
    return 0;
}

void Levelthree::onPointerDown(const eng::PointerEvent& e) {
    int spot = spotAt(e.position);
    if (spot == 0) return;
    presses_.push_back({e.fingerId, spot});
    if (spot == 1)
        downOne();
    else
        downTwo();
}

// The release belongs to the spot that took the press, wherever the finger lifts.
void Levelthree::onPointerUp(const eng::PointerEvent& e) {
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [&](const Press& p) { return p.finger == e.fingerId; });
    if (it == presses_.end()) return;
    if (it->spot == 1)
        UpOne();
    else
        upTwo();
    presses_.erase(it);
}

ENG_COMPONENT(Levelthree) {
    levelSceneMoves(t);
    t.field("GM1", &Levelthree::GM1).field("GM2", &Levelthree::GM2);
    t.field("WinTxt", &Levelthree::WinTxt).field("sensitivity", &Levelthree::sensitivity);
    t.op("downOne", &Levelthree::downOne).op("UpOne", &Levelthree::UpOne);
    t.op("downTwo", &Levelthree::downTwo).op("upTwo", &Levelthree::upTwo);
}

}  // namespace trickery
