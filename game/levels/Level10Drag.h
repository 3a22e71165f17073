#pragma once
// A piece that follows a single touch while pressed (slower than `Drag`, no band).
#include "levels/mechanics/FollowWhilePressed.h"

namespace trickery {

class Level10Drag : public mechanics::FollowWhilePressed {
  public:
    Level10Drag();
};

}  // namespace trickery
