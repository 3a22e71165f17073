#pragma once
// A slot of the matching level: the first object to enter gives the slot its tag; objects with
// that tag count into `Level7Helper::Value`, and three in all win. Any matching object leaving
// makes the slot forget its tag, even while another one is still inside.
#include <optional>
#include <string>

#include "engine/physics.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level7 : public LevelScript {
  public:
    static constexpr int kMatches = 3;
    static constexpr float kRate = 5;

    std::optional<std::string> tagText;  // none until an object enters
    bool isVal = false;
    eng::ObjectRef Coin;  // the matching object last seen entering or leaving

    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

  private:
    void winOnFullCount();
};

}  // namespace trickery
