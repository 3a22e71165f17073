#pragma once
// Level 3, the second chest: lies under the first and takes the last three items once the
// first chest is full and has been moved aside.
#include "levels/LevelScript.h"

namespace trickery {

class Level11;

class Level11Chest2 : public LevelScript {
  public:
    static constexpr int kAll = 6;
    static constexpr int kDone = 7;  // past kAll, so the win starts once
    static constexpr double kSwallow = 0.33;

    static inline int Value = 0;         // items stored in both chests
    static inline bool isChest = false;  // the second chest takes items

    eng::ComponentRef<Level11> l;  // the first chest

    WinForm winForm() override { return WinForm::marker(1.5); }

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;

    /// Plays "Dead12" on the item and removes it 0.33 s later (a sequence of `owner`).
    static void swallow(eng::Component& owner, eng::Object& item);
};

}  // namespace trickery
