#pragma once
#include <string>

#include "engine/component.h"

namespace trickery {

/// Activates `target` when it wakes and the store holds no `key`: first-run only set-up, such
/// as the language detection, which must not overwrite a later choice.
class ActivateOnFreshInstall : public eng::Component {
  public:
    std::string key;
    eng::ObjectRef target;
    void awake() override;
};

}  // namespace trickery
