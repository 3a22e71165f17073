#pragma once
// Marks the piano of level 6, whose keys carry Level56. No fields, no behaviour.
#include "engine/component.h"

namespace trickery {

class Level56Helper : public eng::Component {};

}  // namespace trickery
