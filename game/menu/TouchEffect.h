#pragma once
#include "engine/component.h"

namespace trickery {

/// On the tap effect: removes its object once `time` falls below 0.4 (about 0.6 s from 1.0).
class TouchEffect : public eng::Component {
  public:
    float time = 1.0f;
    void update() override;
};

}  // namespace trickery
