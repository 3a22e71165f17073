#pragma once
// Level 34's snail: a finger pressed on it and slid 200 px up or down the screen sends it down
// the stairs; it then glides onto the lowest step until the jump takes over.
#include "engine/input.h"
#include "engine/registry.h"
#include "levels/mechanics/StretchGesture.h"

namespace trickery {

class Level34Uli : public eng::Component {
  public:
    static constexpr float kSlide = 200;
    static constexpr eng::Vec2 kLowestStep{122, -174};
    static constexpr float kRate = 3;

    static inline bool isFinish = false;  ///< the slide succeeded; the snail glides down

    int value = 0;  ///< presses minus releases on the snail
    float sensitivity = 0;

    void start() override;
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { ++value; }
    void onPointerUp(const eng::PointerEvent&) override { --value; }
    bool handlesPointer() const override { return true; }

  private:
    mechanics::StretchGesture slide_{mechanics::StretchAxis::Y, kSlide};
};

}  // namespace trickery
