#pragma once
// A scene-debugging aid: writes the pointer and trigger events its object receives to the log
// (and so to the trace), and can make its object follow the finger that presses it. Handy for
// checking a new scene's hit areas and contacts with a script before its real scripts exist.
#include "engine/component.h"
#include "engine/input.h"

namespace eng {

class EventProbe : public Component {
  public:
    bool followPointer = false;  ///< drag the object with the finger that pressed it

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void update() override;
    bool handlesPointer() const override { return true; }

  private:
    int finger_ = -1;
};

}  // namespace eng
