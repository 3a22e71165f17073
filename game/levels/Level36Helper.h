#pragma once
// Level 59, one item: dragged with one finger; touching the stretched tape it counts once,
// loses its collider and settles into its column (`target`, 1 to 5) on the tape. Dropped on the
// short tape it stays where it lies (it counts once the tape is stretched under it), but rocks
// on it with the wrong-try sound, so the drop does not go unanswered.
#include "engine/animation.h"
#include "engine/input.h"
#include "engine/registry.h"
#include "levels/mechanics/ColumnSettle.h"
#include "levels/mechanics/FollowDrag.h"

namespace trickery {

class Level36Helper : public eng::Component {
  public:
    static constexpr const char* kWobbleClip = "level59_wobble";

    int target = 1;  ///< the item's column on the tape
    bool isTouch = false;
    /// The item's picture, which rocks when the item is dropped on the short tape.
    eng::ComponentRef<eng::Animation> wobble;

    bool isMove() const { return settle_.isMove; }
    /// The item touches the tape (an object tagged "Finish").
    bool onTape() const { return tapeContacts_ > 0; }

    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { isTouch = true; }
    void onPointerUp(const eng::PointerEvent&) override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
    bool handlesPointer() const override { return true; }

  private:
    /// The answer to a drop on the short tape: the picture rocks, the item's source sounds.
    void refused();

    mechanics::ColumnSettle settle_;
    mechanics::FollowDrag drag_{
        {.source = mechanics::FollowDragConfig::Source::TouchOnly, .singleTouch = true, .k = 20}};
    int tapeContacts_ = 0;
};

}  // namespace trickery
