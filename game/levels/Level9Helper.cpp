/*
 * Registers X and a Click whose body is empty.
 */
#include "levels/Level9Helper.h"

#include "engine/registry.h"

namespace trickery {

ENG_COMPONENT(Level9Helper) {
    t.field("X", &Level9Helper::X).op("Click", &Level9Helper::Click);
}

}  // namespace trickery
