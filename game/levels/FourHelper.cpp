/*
 * Counts items into the chest through trigger enters, then lets the chest be dragged. Leaving the
 * Finish trigger hands the taking over to FourHelperTwo through its shared IsTake flag.
 */
#include "levels/FourHelper.h"

#include "engine/world.h"
#include "levels/FourHelperTwo.h"

namespace trickery {

namespace {

mechanics::FollowDragConfig chestDrag() {
    mechanics::FollowDragConfig c;
    c.source = mechanics::FollowDragConfig::Source::TouchOnly;
    c.singleTouch = false;  // its guard is the count, not the fingers
    c.k = 20;
    return c;
}

void enableBox(eng::Object* o, bool on) {
    if (auto* box = o ? o->get<eng::BoxCollider>() : nullptr) box->setEnabled(on);
}

}  // namespace

FourHelper::FourHelper() : drag_(chestDrag()) {}

void FourHelper::update() {
    drag_.update(world(), object(), isTouch && Value == 1);
}

void FourHelper::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag(tags::Player)) return;
    // Starting from 4, three items are taken, 4 to 3 to 2 to 1, and the third also enables the
    // second chest's box in the same call. At 1 a further item is left alone.
    if (Value > 1) {
        --Value;
        takeItem(*this, other.object(), kRemoveAfter);
    }
    if (Value == 1) enableBox(chest.get(), true);
}

void FourHelper::onTriggerExit(eng::Collider& other) {
    if (!other.compareTag(tags::Finish)) return;
    FourHelperTwo::IsTake = true;
    // Any value but 1 fails the drag test in update, so 5 ends the drag.
    Value = kMoved;
    enableBox(&object(), false);
}

ENG_COMPONENT(FourHelper) {
    levelSceneMoves(t);
    t.field("Value", &FourHelper::Value).field("isTouch", &FourHelper::isTouch);
    t.field("chest", &FourHelper::chest);
    t.op("OnUp", &FourHelper::OnUp);
}

}  // namespace trickery
