/*
 * Registers `PosX` and `PosY` as scene fields under those names.
 */
#include "levels/Level42Helper.h"

namespace trickery {

ENG_COMPONENT(Level42Helper) {
    t.field("PosX", &Level42Helper::PosX).field("PosY", &Level42Helper::PosY);
}

}  // namespace trickery
