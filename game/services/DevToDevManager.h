#pragma once
#include "engine/component.h"

namespace trickery {

/// Present in the scenes; has no behaviour.
class DevToDevManager : public eng::Component {};

}  // namespace trickery
