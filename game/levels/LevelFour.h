#pragma once
// A piece that follows the finger (or the mouse) while pressed, with no band and no guard
// against a second finger.
#include "levels/mechanics/FollowWhilePressed.h"

namespace trickery {

class LevelFour : public mechanics::FollowWhilePressed {
  public:
    LevelFour();
};

}  // namespace trickery
