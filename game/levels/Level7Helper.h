#pragma once
// Holds the count of matching objects in all slots of the matching level.
#include "engine/component.h"

namespace trickery {

class Level7Helper : public eng::Component {
  public:
    static inline int Value = 0;  // matching objects in all slots
    void start() override { Value = 0; }
};

}  // namespace trickery
