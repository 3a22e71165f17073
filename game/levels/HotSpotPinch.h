#pragma once
// A hot-spot pinch member: two hot spots, both held, arm a pinch whose measure shows in
// `sensitivity`. The hot spots are children of this object; a press on either reaches this
// component, which tells them apart by position. The member names its pinch rule and what a
// frame that passes it does.
#include "engine/input.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/HotSpots.h"
#include "levels/mechanics/PinchGesture.h"

namespace trickery {

class HotSpotPinch : public LevelScript {
  public:
    eng::ObjectRef GM1, GM2;  ///< the two hot spots
    float sensitivity = 0;

    void downOne() { spots_.downOne(); }
    void UpOne() { spots_.UpOne(); }
    void downTwo() { spots_.downTwo(); }
    void upTwo() { spots_.upTwo(); }
    bool DownOne() const { return spots_.DownOne; }
    bool DownTwo() const { return spots_.DownTwo; }

    void onPointerDown(const eng::PointerEvent& e) override {
        spots_.press(e.fingerId, e.position, GM1, GM2);
    }
    void onPointerUp(const eng::PointerEvent& e) override { spots_.release(e.fingerId); }
    bool handlesPointer() const override { return true; }

  protected:
    HotSpotPinch(mechanics::PinchTest test, float threshold) : pinch_(test, threshold) {}
    /// This frame's pinch step: true when both spots are held and the rule passes.
    bool pinchPasses();

  private:
    mechanics::HotSpots spots_;
    mechanics::PinchGesture pinch_;
};

}  // namespace trickery
