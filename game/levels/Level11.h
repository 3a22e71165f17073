#pragma once
// Level 3, the first chest: takes three items, then can be moved (with one finger or two) to
// uncover the second chest beneath it.
#include "engine/component.h"
#include "engine/math.h"

namespace trickery {

class Level11 : public eng::Component {
  public:
    static constexpr int kCapacity = 3;

    float newVal = 250;  // how far the chest must move to uncover the second one
    bool b = false;      // moved farther than newVal; stays true
    eng::Vec3 pos;       // local position at the start

    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

  private:
    void becomeMovable();
    bool movable_ = false;
};

}  // namespace trickery
