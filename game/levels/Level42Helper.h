#pragma once
// A place on level 58's scale kept as two numbers for the scene; it does nothing by itself.
#include "engine/component.h"
#include "engine/registry.h"

namespace trickery {

class Level42Helper : public eng::Component {
  public:
    float PosX = 0;
    float PosY = 0;
};

}  // namespace trickery
