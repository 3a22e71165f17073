#pragma once
// Level 48's square: three joins among the four pieces solve it. The solve is latched once, so
// that joins which form together in one step, or break while the pieces move, change nothing:
// from the latch on the pieces cannot be dragged and settle into their corners.
#include <array>

#include "engine/math.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level14Helper : public LevelScript {
  public:
    static constexpr int kJoins = 3;
    static constexpr int kSolved = 60;
    static constexpr float kRate = 3;
    static constexpr std::array<eng::Vec2, 4> kCorners{
        {{-105, 94}, {92, 96}, {100, -104}, {-99, -105}}};

    static inline int Value = 0;  // joins made; 60 once the square is complete

    eng::ObjectRef GM1, GM2, GM3, GM4;
    eng::ObjectRef quad;  // the finished square
    bool isSolved = false;

    WinForm winForm() override {
        return WinForm::level14Helper([this] { show(quad); });
    }
    void start() override;
    void update() override;

  private:
    void solve();
    std::array<eng::Object*, 4> pieces() const;
};

}  // namespace trickery
