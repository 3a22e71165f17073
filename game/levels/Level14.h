#pragma once
// A join zone of level 48: it counts the "Finish" join points lying on it into
// `Level14Helper::Value`. Its own win sequence is started by nothing in the level.
#include "engine/physics.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level14 : public LevelScript {
  public:
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
};

}  // namespace trickery
