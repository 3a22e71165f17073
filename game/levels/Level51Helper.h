#pragma once
// Level 37's right piece, the big part the spread uncovered: a tap on it starts the win of its
// Level51Sc, then it plays its own sound.
#include <string>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/registry.h"

namespace trickery {

class Level51Sc;

class Level51Helper : public eng::Component {
  public:
    eng::ComponentRef<Level51Sc> l;  ///< the item whose win the tap starts
    eng::ComponentRef<eng::AudioSource> aus;
    std::string auc;

    void Click();
    void onPointerClick(const eng::PointerEvent&) override { Click(); }
    bool handlesPointer() const override { return true; }
};

}  // namespace trickery
