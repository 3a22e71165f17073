/*
 * Registers the click by name; the win it starts is inherited.
 */
#include "levels/Level10Helper.h"

namespace trickery {

ENG_COMPONENT(Level10Helper) {
    levelScriptFields(t, {.ok = "Ok"});
    t.op("Click", &Level10Helper::Click);
}

}  // namespace trickery
