#pragma once
// Level 35's answer glass: a press on it wins, whether or not the item was pulled out first.
#include "engine/input.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level29Helper : public LevelScript {
  public:
    void onPointerDown(const eng::PointerEvent&) override { Win(); }
    bool handlesPointer() const override { return true; }
};

}  // namespace trickery
