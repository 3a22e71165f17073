// Frame step 3: pointer events to the topmost object under each touch.
#include <algorithm>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"

namespace eng {

namespace {

// A graphic marked raycastTarget counts even when nothing on the object handles presses, so a
// plain picture can cover what lies behind it. Disabled components count for nothing.
bool catchesTouches(const Object& o) {
    for (auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) return true;
        if (c->handlesPointer()) return true;
    }
    return false;
}

bool handles(const Object& o) {
    for (auto& c : o.components())
        if (c->enabled() && c->handlesPointer()) return true;
    return false;
}

int sortOrder(const Object& o) {
    if (auto* g = o.get<Graphic>()) return g->order;
    return 0;
}

}  // namespace

Object* World::hitTest(Vec2 screen) {
    // Interface rectangles first, front to back; then colliders, front to back.
    Object* best = nullptr;
    int bestOrder = 0;
    int index = 0, bestIndex = -1;
    std::vector<std::pair<Object*, int>> drawIndex;
    forEachObject([&](Object& o) {
        ++index;
        if (!o.activeInHierarchy()) return;
        // Recorded for each active object, with or without a rectangle, because the collider pass
        // below looks up its tie-break here.
        drawIndex.emplace_back(&o, index);
        if (!o.rect() || !catchesTouches(o) || !o.screenPointInRect(screen)) return;
        int order = sortOrder(o);
        // Higher order wins and a tie goes to the object visited later: order 2 at index 5 beats
        // order 1 at index 9, but with both at order 1 index 9 wins. The !best test lets in a
        // first candidate whose order is negative.
        if (!best || order > bestOrder || (order == bestOrder && index > bestIndex)) {
            best = &o;
            bestOrder = order;
            bestIndex = index;
        }
    });
    if (best) {
        // The hit climbs from the topmost rectangle to its nearest ancestor with a handler. With
        // none, the rectangle itself is returned, so colliders behind it get nothing.
        Object* h = best;
        while (h && !handles(*h)) h = h->parent();
        return h ? h : best;
    }
    for (Collider* c : physics_->overlapPoint(camera_.screenToWorld(screen))) {
        Object& o = c->object();
        auto it = std::find_if(drawIndex.begin(), drawIndex.end(),
                               [&](auto& p) { return p.first == &o; });
        // Visited objects count from 1, so a collider whose object was not recorded gets 0 and
        // loses ties to recorded ones.
        int idx = it == drawIndex.end() ? 0 : it->second;
        int order = sortOrder(o);
        if (!best || order > bestOrder || (order == bestOrder && idx > bestIndex)) {
            best = &o;
            bestOrder = order;
            bestIndex = idx;
        }
    }
    return best;
}

void World::dispatchPointerDown(const Touch& t) {
    Object* target = hitTest(t.position);
    InputField* focused = focusedField();
    if (focused && (!target || &focused->object() != target)) setFocusedField(nullptr);
    if (!target) return;
    presses_.push_back({t.fingerId, ObjectRef(target)});
    PointerEvent e{t.fingerId, t.position, target};
    ObjectRef ref(target);
    for (std::size_t i = 0; i < target->components().size() && ref; ++i) {
        Component& c = *target->components()[i];
        if (c.isActiveAndEnabled()) c.onPointerDown(e);
    }
}

// The release goes to the object that took the press, not to the one now under the finger. A
// finger whose press hit nothing has no entry and is ignored.
void World::dispatchPointerUp(const Touch& t) {
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [&](const Press& p) { return p.finger == t.fingerId; });
    if (it == presses_.end()) return;
    ObjectRef ref = it->target;
    presses_.erase(it);
    Object* target = ref.get();
    if (!target) return;
    PointerEvent e{t.fingerId, t.position, target};
    // Decided before any onPointerUp runs, so a handler that moves or hides the object cannot cost
    // it the click. A cancelled touch gives the release but no click.
    bool click = t.phase == TouchPhase::Ended && hitTest(t.position) == target;
    for (std::size_t i = 0; i < target->components().size() && ref; ++i) {
        Component& c = *target->components()[i];
        if (c.isActiveAndEnabled()) c.onPointerUp(e);
    }
    if (!click) return;
    for (std::size_t i = 0; i < target->components().size() && ref; ++i) {
        Component& c = *target->components()[i];
        if (c.isActiveAndEnabled()) c.onPointerClick(e);
    }
}

void World::dispatchPointers() {
    for (const Touch& t : input_.touches()) {
        if (t.phase == TouchPhase::Began)
            dispatchPointerDown(t);
        else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled)
            dispatchPointerUp(t);
    }
}

}  // namespace eng
