#pragma once
// A join zone of level 48: it counts the "Finish" join points lying on it into
// `Level14Helper::Value`. A zone with a `Partner` counts only that join point, so a piece joins
// only where it meets its own neighbour: sweeping a piece across others makes no join. Its own
// win sequence is started by nothing in the level.
#include "engine/physics.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level14 : public LevelScript {
  public:
    eng::ObjectRef Partner;  ///< the one join point this zone takes; any "Finish" one if unset

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

  private:
    bool joins(eng::Collider& other) const;
};

}  // namespace trickery
