#pragma once
// A piece that must reach a target (an object tagged "Finish"). The first touch of a target
// counts it (`Level39Helper::Val`) and switches its collider off; from then on it glides to its
// resting place (`Xpos`, `Ypos`, local). Something else in the scene moves it there, e.g. a drag.
#include "engine/component.h"
#include "engine/registry.h"

namespace trickery {

class Level39 : public eng::Component {
  public:
    static constexpr float kRate = 3;

    float Xpos = 0;
    float Ypos = 0;
    bool isValue = false;  ///< the piece has reached its target

    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace trickery
