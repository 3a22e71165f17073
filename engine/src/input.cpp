/*
 * Turns touch events that arrive at any time into a state that holds still for one frame. The feed
 * methods only append to pending_; beginFrame applies that queue to touches_ and puts off what
 * would hide a phase from the game. The queries read the result, so they change only when
 * beginFrame or cancelAll runs.
 */
#include "engine/input.h"

#include <algorithm>

namespace eng {

// The pointer leads into touches_ and is good only until the next beginFrame, which may erase or
// add entries.
const Touch* Input::touchById(int id) const {
    for (auto& t : touches_)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// Ended and Cancelled touches stay listed for one frame, so being found is not enough to count as
// held.
bool Input::primaryHeld() const {
    const Touch* t = touchById(0);
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Cancelled;
}

bool Input::backPressedThisFrame() const {
    for (auto& e : edits_)
        if (e.key == Key::Escape) return true;
    return false;
}

void Input::feedDown(int id, Vec2 p) {
    pending_.push_back({Pending::Down, id, p});
}
void Input::feedMove(int id, Vec2 p) {
    pending_.push_back({Pending::Move, id, p});
}
void Input::feedUp(int id) {
    pending_.push_back({Pending::Up, id, {}});
}
void Input::feedCancel(int id) {
    pending_.push_back({Pending::Cancel, id, {}});
}

void Input::beginFrame() {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    primaryPressed_ = primaryReleased_ = false;
    wheel_ = pendingWheel_;
    wheelAt_ = pendingWheelAt_;
    pendingWheel_ = 0;
    // A touch that begins and ends within one frame still shows as began this frame and
    // ends on the next, so nobody misses a quick tap.
    std::vector<Pending>& later = later_;
    // After the swap below, later_ holds the events of the previous frame, which must not be
    // applied again.
    later.clear();
    for (const Pending& p : pending_) {
        Touch* t = nullptr;
        for (auto& x : touches_)
            if (x.fingerId == p.id) t = &x;
        switch (p.kind) {
            case Pending::Down:
                if (t && t->phase != TouchPhase::Began) {
                    later.push_back(p);  // still held from before: lift first
                    break;
                }
                if (!t) touches_.push_back({p.id, p.position, {}, TouchPhase::Began});
                if (p.id == 0) primaryPressed_ = true;
                break;
            case Pending::Move:
                if (!t) break;
                if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended) {
                    later.push_back(p);
                    break;
                }
                // Several moves in one frame add up: from x 10 to 14 and then 20 gives a delta of
                // 10.
                t->deltaPosition = t->deltaPosition + (p.position - t->position);
                t->position = p.position;
                t->phase = TouchPhase::Moved;
                break;
            case Pending::Up:
            case Pending::Cancel:
                if (!t) break;
                if (t->phase == TouchPhase::Began) {
                    later.push_back(p);
                    break;
                }
                t->phase = p.kind == Pending::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
                if (p.id == 0) primaryReleased_ = true;
                break;
        }
    }
    pending_.swap(later);
    // With finger 0 gone, the mouse position stays where it last was.
    if (const Touch* t = touchById(0)) mousePosition_ = t->position;
    edits_.swap(pendingEdits_);
    pendingEdits_.clear();
}

// The touches show as Cancelled until the next beginFrame removes them. Queued events are dropped
// so that they can't act on later touches.
void Input::cancelAll() {
    for (auto& t : touches_) t.phase = TouchPhase::Cancelled;
    pending_.clear();
}

}  // namespace eng
