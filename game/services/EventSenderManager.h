#pragma once
// The one entry point for the level events: the social service first, then attribution.
namespace eng {
class World;
}

namespace trickery {

class EventSenderManager {
  public:
    static void SendStartLevelEvent(eng::World& world, int lvl);
    static void SendEndLevelEvent(eng::World& world, int lvl);
    static void SendUseTipEvent(eng::World& world, int lvl);
};

}  // namespace trickery
