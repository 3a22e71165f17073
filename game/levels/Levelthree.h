#pragma once
// Two objects held with two fingers come together; once they are close the win text shows.
// No win sequence: the scene's own buttons call Restart and LastLevel. The two hot spots are
// children of this object; a press on either reaches this component, which tells them apart
// by position.
#include <vector>

#include "engine/input.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/HotSpots.h"
#include "levels/mechanics/PinchGesture.h"

namespace trickery {

class Levelthree : public LevelScript {
  public:
    static constexpr float kPinchIn = 50;  // a pinch-in this far no longer counts as holding
    static constexpr eng::Vec2 kMeetOne{-1.29f, 2.57f};
    static constexpr eng::Vec2 kMeetTwo{-1.29f, 0.24f};
    static constexpr float kRate = 10;
    static constexpr float kClose = 4.6f;

    eng::ObjectRef GM1, GM2;  // the two hot spots
    eng::ObjectRef WinTxt;
    float sensitivity = 0;

    void downOne() { spots_.downOne(); }
    void UpOne() { spots_.UpOne(); }
    void downTwo() { spots_.downTwo(); }
    void upTwo() { spots_.upTwo(); }
    bool DownOne() const { return spots_.DownOne; }
    bool DownTwo() const { return spots_.DownTwo; }

    void update() override;
    void onPointerDown(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent& e) override;
    bool handlesPointer() const override { return true; }

  private:
    struct Press {
        int finger;
        int spot;  // 1 or 2
    };
    void bringTogether();
    int spotAt(eng::Vec2 screen) const;
    mechanics::HotSpots spots_;
    mechanics::PinchGesture pinch_{mechanics::PinchTest::Below, kPinchIn};
    std::vector<Press> presses_;
};

}  // namespace trickery
