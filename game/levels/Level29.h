#pragma once
// Level 35's item leaving its glass: once it is out of the glass's zone ("Finish") it can no
// longer be dragged, and gm1 gives way to gm2.
#include "engine/component.h"
#include "engine/object_ref.h"

namespace trickery {

class Level29 : public eng::Component {
  public:
    eng::ObjectRef gm1;  ///< shown while the item is in the glass
    eng::ObjectRef gm2;  ///< shown once it has been pulled out

    void onTriggerExit(eng::Collider& other) override;
};

}  // namespace trickery
