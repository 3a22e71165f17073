#pragma once
// Level 18's companion: it knows the monster too, and its click does nothing.
#include "engine/component.h"
#include "engine/object_ref.h"

namespace trickery {

class Level9Helper : public eng::Component {
  public:
    eng::ObjectRef X;
    void Click() {}
};

}  // namespace trickery
