#pragma once
// Level 58's scale: shows the total of the weights lying on it (`Level42Drag`). Exactly 10 wins;
// from then on the display keeps showing "10".
#include <string>

#include "engine/render.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level42 : public LevelScript {
  public:
    static constexpr float kGoal = 10;
    static constexpr float kSpent = 100;

    static inline float Value = 0;  ///< total weight on the scale

    eng::ComponentRef<eng::Text> KG;  ///< the scale's display

    /// A number as the display writes it: whole numbers without decimals ("10", "3.5").
    static std::string numberText(float value);

    void start() override;
    void update() override;
    bool won() const { return won_; }

  private:
    void display(float value);
    bool won_ = false;
};

}  // namespace trickery
