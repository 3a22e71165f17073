#pragma once
// Keeps its object across scene loads. No duplicate guard: it belongs only in the intro, which
// is loaded once per run.
#include "engine/component.h"

namespace trickery {

class DontDestroy : public eng::Component {
  public:
    void awake() override;
};

}  // namespace trickery
