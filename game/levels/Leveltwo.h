#pragma once
// Two objects held with two fingers and pinched together: the win, and from then on both glide
// to their resting places. The two hot spots are children of this object; a press on either
// reaches this component, which tells them apart by position.
#include <vector>

#include "levels/LevelScript.h"
#include "levels/mechanics/HotSpots.h"
#include "levels/mechanics/PinchGesture.h"

namespace trickery {

class Leveltwo : public LevelScript {
  public:
    static constexpr float kPinchIn = 50;
    static constexpr eng::Vec2 kRestOne{2.8f, 0.5f};
    static constexpr eng::Vec2 kRestTwo{-0.6f, 0.5f};
    static constexpr float kRate = 10;

    Leveltwo();

    bool isMove = false;
    eng::ObjectRef GM1, GM2;  ///< the two hot spots
    float sensitivity = 0;

    void downOne() { spots_.downOne(); }
    void UpOne() { spots_.UpOne(); }
    void downTwo() { spots_.downTwo(); }
    void upTwo() { spots_.upTwo(); }
    bool DownOne() const { return spots_.DownOne; }
    bool DownTwo() const { return spots_.DownTwo; }

    WinForm winForm() override { return WinForm::marker(2.0); }
    void start() override { isMove = false; }
    void update() override;
    void onPointerDown(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent& e) override;
    bool handlesPointer() const override { return true; }

  private:
    struct Press {
        int finger;
        int spot;  // 1 or 2
    };
    int spotAt(eng::Vec2 screen) const;
    mechanics::HotSpots spots_;
    mechanics::PinchGesture pinch_;
    std::vector<Press> presses_;
};

}  // namespace trickery
