#pragma once
// Return home (a coin and its jar): a released piece waits 0.2 s, so that a drop over the jar
// can register, then glides home; a released piece touching the jar counts once.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace trickery::mechanics {

class ReturnHome {
  public:
    static constexpr double kDelay = 0.2;
    static constexpr float kHomeRate = 5;

    bool isMoveStart = false;  ///< released: may go home
    bool isUp = false;         ///< held, or already counted
    bool isBanka = false;      ///< not going home (held, inside the delay, or counted)

    void press();
    /// Starts the 0.2 s delay as a sequence owned by `owner`.
    void release(eng::Component& owner);
    /// Before the follow step: the home glide of a released piece (local position, z = 0).
    void update(eng::Object& piece, eng::Vec2 home, float dt) const;
    /// A "Finish" contact began or goes on; true once for a released piece.
    bool jarContact();

  private:
    eng::Task clearAfterDelay();
};

}  // namespace trickery::mechanics
