#pragma once
// Level 8, the zone the food lies in: whatever leaves it brings the bugs out ("Dead" on
// Parent).
#include "engine/component.h"
#include "engine/registry.h"

namespace trickery {

class Level10 : public eng::Component {
  public:
    eng::ObjectRef Parent;  // the object whose animation plays "Dead"

    void onTriggerExit(eng::Collider& other) override;
};

}  // namespace trickery
