#pragma once
// Marks the top stake of level 24, which carries Level54. No fields, no behaviour.
#include "engine/component.h"

namespace trickery {

class Level54Pike : public eng::Component {};

}  // namespace trickery
