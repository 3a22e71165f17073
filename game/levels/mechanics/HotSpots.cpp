#include "levels/mechanics/HotSpots.h"

#include <algorithm>

namespace trickery::mechanics {

namespace {

bool inside(const eng::ObjectRef& ref, eng::Vec2 screen) {
    eng::Object* o = ref.get();
    return o && o->activeInHierarchy() && o->rect() && o->screenPointInRect(screen);
}

}  // namespace

void HotSpots::press(int finger, eng::Vec2 screen, const eng::ObjectRef& one,
                     const eng::ObjectRef& two) {
    bool inOne = inside(one, screen), inTwo = inside(two, screen);
    int spot = inOne ? 1 : inTwo ? 2 : 0;
    if (spot == 0) return;
    // Where the spots overlap, a second finger takes the spot still free: two fingers pressed
    // at one point (a mouse's mirrored pair) hold both.
    if (inOne && inTwo && DownOne && !DownTwo) spot = 2;
    presses_.push_back({finger, spot});
    if (spot == 1)
        downOne();
    else
        downTwo();
}

void HotSpots::release(int finger) {
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [&](const Press& p) { return p.finger == finger; });
    if (it == presses_.end()) return;
    if (it->spot == 1)
        UpOne();
    else
        upTwo();
    presses_.erase(it);
}

}  // namespace trickery::mechanics
