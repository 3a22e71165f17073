#pragma once
// Column settle: a piece that touches its "Finish" zone while the level allows it loses its
// collider and glides into its column, one of five at y = -77.
#include "engine/math.h"
#include "engine/object.h"

namespace trickery::mechanics {

class ColumnSettle {
  public:
    static constexpr float kStepRate = 10;
    static constexpr float kColumnRate = 3;
    static constexpr float kColumnY = -77;

    bool isMove = false;

    /// x of column `target` (1 to 5): -200, -100, 0, 100, 200.
    static float columnX(int target) { return -200.0f + 100.0f * static_cast<float>(target - 1); }
    /// A continuing contact with the zone `other` while the level allows it: switches the
    /// piece's box collider off, starts the column glide and takes one physics step's glide
    /// toward (own x, other's local y + 1). The caller lowers its counter.
    void zoneContact(eng::Object& piece, const eng::Object& other);
    /// Each frame.
    void update(eng::Object& piece, int target, float dt) const;
};

}  // namespace trickery::mechanics
