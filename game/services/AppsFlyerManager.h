#pragma once
// The attribution analytics service: a local sink. Its senders send unconditionally.
#include <string>

#include "engine/component.h"

namespace trickery {

class AppsFlyerManager : public eng::Component {
  public:
    bool isDebug = false;  ///< diagnostic logging of the start-up

    void start() override;

    static void SendStartLevel(eng::World& world, int lvl);
    static void SendEndLevel(eng::World& world, int lvl);
    static void SendUseTip(eng::World& world, int lvl);
};

}  // namespace trickery
