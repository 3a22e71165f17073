#pragma once
// Moves the level map out of view again; the map itself stays active.
#include "engine/component.h"
#include "engine/object_ref.h"

namespace trickery {

class scrollLevels : public eng::Component {
  public:
    void awake() override;
    void LevelsClose();

  private:
    eng::ObjectRef gamePanel_;
};

}  // namespace trickery
