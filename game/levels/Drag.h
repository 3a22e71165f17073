#pragma once
// The generic draggable piece: follows one finger while pressed, only while the finger's world
// y lies between -2.8 and 3; a second finger freezes it.
#include "levels/mechanics/FollowWhilePressed.h"

namespace trickery {

class Drag : public mechanics::FollowWhilePressed {
  public:
    Drag();

  private:
    static constexpr float valueYup = 3;
    static constexpr float valueYdown = -2.8f;
};

}  // namespace trickery
