#pragma once
// Marks the ball of level 24, which Level54 rolls down the stake. No fields, no behaviour.
#include "engine/component.h"

namespace trickery {

class Level54Ball : public eng::Component {};

}  // namespace trickery
