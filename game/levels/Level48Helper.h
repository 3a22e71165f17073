#pragma once
// Counts the drops of the four Level48 pieces; the fourth counted drop wins. A fifth lifts the
// count past four and starts nothing more.
#include "levels/LevelScript.h"

namespace trickery {

class Level48Helper : public LevelScript {
  public:
    static constexpr int kPieces = 4;
    static inline int Value = 0;  ///< counted drops

    void start() override;
    void update() override;

  private:
    bool started_ = false;
};

}  // namespace trickery
