#pragma once
// The second chest of the two-chest level: once the first chest has been moved off it, it
// takes every item dropped in.
#include "engine/physics.h"
#include "engine/sequence.h"

namespace trickery {

class FourHelperTwo : public eng::Component {
  public:
    static constexpr double kRemoveAfter = 1;
    static inline bool IsTake = false;  // the second chest takes items

    void start() override { IsTake = false; }
    void onTriggerEnter(eng::Collider& other) override;
};

/// The item fades away ("Color") and is removed `after` seconds later, by a sequence of `owner`.
void takeItem(eng::Component& owner, eng::Object& item, double after);

}  // namespace trickery
