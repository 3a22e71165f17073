#pragma once
// Two hot spots that must both be held to arm a pinch. A press goes to the spot under it; its
// release goes to the spot that took it, wherever the finger lifts.
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace trickery::mechanics {

struct HotSpots {
    bool DownOne = false;
    bool DownTwo = false;
    void downOne() { DownOne = true; }
    void UpOne() { DownOne = false; }
    void downTwo() { DownTwo = true; }
    void upTwo() { DownTwo = false; }
    bool armed() const { return DownOne && DownTwo; }

    /// Presses `finger` on the spot whose rect holds `screen`, if any: `one` before `two`, but
    /// where both hold it, the one not yet held.
    void press(int finger, eng::Vec2 screen, const eng::ObjectRef& one, const eng::ObjectRef& two);
    /// Releases the spot that took the press of `finger`.
    void release(int finger);

  private:
    struct Press {
        int finger;
        int spot;  // 1 or 2
    };
    std::vector<Press> presses_;
};

}  // namespace trickery::mechanics
