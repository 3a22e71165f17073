#pragma once
// Level 25's lamp: it lights while both wire ends are held, and holding them with two fingers at
// once wins. One end alone does nothing; letting go does not put the light out again.
#include "engine/input.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/HotSpots.h"
#include "levels/mechanics/PinchGesture.h"

namespace trickery {

class Level35 : public LevelScript {
  public:
    eng::ObjectRef Lampa1;  ///< the lamp off
    eng::ObjectRef Lampa2;  ///< the lamp on
    float sensitivity = 0;

    // Bound in the scene to press and release on the two wire ends.
    void downOne() { ends_.downOne(); }
    void UpOne() { ends_.UpOne(); }
    void downTwo() { ends_.downTwo(); }
    void upTwo() { ends_.upTwo(); }
    bool DownOne() const { return ends_.DownOne; }
    bool DownTwo() const { return ends_.DownTwo; }

    WinForm winForm() override { return WinForm::marker(2.0); }
    void start() override;
    void update() override;

  private:
    void lightUp();
    mechanics::HotSpots ends_;
    // No threshold: two touches with both ends held are the whole gesture.
    mechanics::PinchGesture pinch_{mechanics::PinchTest::Held, 0};
};

}  // namespace trickery
