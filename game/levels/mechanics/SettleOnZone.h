#pragma once
// Settle onto a zone: a piece released over an area tagged "Player" glides onto its place
// there (local position, rate 4) until the contact ends.
#include "engine/math.h"
#include "engine/object.h"

namespace trickery::mechanics {

class SettleOnZone {
  public:
    static constexpr float kRate = 4;
    enum class Place {
        KeepX,  ///< (own x, place.y)
        Fixed,  ///< (place.x, place.y)
    };
    /// `countOnce`: a continuing contact settles a drop once and clears `isMove`, so the
    /// caller counts it once.
    SettleOnZone(Place place, bool countOnce) : place_(place), countOnce_(countOnce) {}

    bool isMove = false;    ///< released
    bool isMoving = false;  ///< settling

    void press() { isMove = false; }
    void release() { isMove = true; }
    void contactBegin() {
        if (isMove) isMoving = true;
    }
    /// True when this report settled a released piece.
    bool contactStay();
    void contactEnd() { isMoving = false; }
    /// Before the follow step.
    void update(eng::Object& piece, eng::Vec2 place, float dt) const;

  private:
    Place place_;
    bool countOnce_;
};

}  // namespace trickery::mechanics
