/*
 * Glides only the height, keeping the piece's local x; zero touches also pass, so without touches
 * armed alone decides.
 */
#include "levels/mechanics/HoldToPull.h"

#include "levels/mechanics/Glide.h"

namespace trickery::mechanics {

bool HoldToPull::update(const eng::Input& input, eng::Object& piece, bool armed, float dt) const {
    if (!armed || input.touchCount() > 1) return false;
    glideLocal(piece, {piece.localPosition().x, targetY_}, k_, dt);
    return true;
}

}  // namespace trickery::mechanics
