#pragma once
// The shell's view of ads and analytics, routed to the ads layer and the analytics senders.
// Installed by the component on "BaseManagers" when it wakes, for the whole run.
#include "engine/component.h"
#include "services/services.h"

namespace trickery {

class GameServices : public Services {
  public:
    explicit GameServices(eng::World& world) : world_(&world) {}
    void showBanner() override;
    void showInterstitial() override;
    void showRewarded(std::function<void()> onReward) override;
    void pacedInterstitial() override;
    void levelStarted(int level) override;
    void levelEnded(int level) override;
    void adviceUsed(int level) override;
    void levelSkipped(int level) override;
    void introStarted() override;

  private:
    eng::World* world_;
};

class ServicesInstaller : public eng::Component {
  public:
    void awake() override;
    void onDestroy() override;

  private:
    std::shared_ptr<GameServices> services_;
};

}  // namespace trickery
