/*
 * Runs coroutine sequences for components. start runs a task up to its first wait and keeps what
 * is left; resumeDue, called by World::frame, resumes the entries whose frame and time have come.
 * While it walks entries_, new sequences go to incoming_ and stops only mark the state, so the
 * list under the loop does not change. collect then destroys the coroutines that were stopped or
 * lost their owner.
 */
#include "engine/component.h"
#include "engine/scheduler.h"
#include "engine/world.h"

namespace eng {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // frame times add up with rounding error
}

void WaitFor::await_suspend(Task::Handle h) const noexcept {
    Scheduler* s = Scheduler::current();
    // Both limits must pass before the wait ends, so even a wait of 0 seconds lasts until the next
    // frame.
    h.promise().resumeAt = s ? s->now() + seconds : 0;
    h.promise().resumeFrame = s ? s->frame() + 1 : 0;
}

Scheduler::~Scheduler() {
    for (auto* list : {&entries_, &incoming_})
        for (auto& e : *list) e.handle.destroy();
}

double Scheduler::now() const {
    return time_.time;
}
std::uint64_t Scheduler::frame() const {
    return time_.frameCount;
}

Sequence Scheduler::start(Component& owner, Task task) {
    // release hands the coroutine to the entry, so from here on the scheduler must destroy it.
    Entry e{task.release(), std::make_shared<Sequence::Control>(), ObjectRef(&owner.object()),
            &owner};
    Sequence seq(e.control);
    // Run at once up to the first wait, like a call.
    Scheduler* previous = current_;
    // Saved and put back because a running sequence may itself start another.
    current_ = this;
    bool done = step(e);
    current_ = previous;
    if (done) {
        e.handle.destroy();
    } else {
        (resuming_ ? incoming_ : entries_).push_back(std::move(e));
    }
    return seq;
}

bool Scheduler::step(Entry& e) {
    e.handle.resume();
    if (e.handle.done()) {
        e.control->state = Sequence::State::Finished;
        return true;
    }
    return false;
}

void Scheduler::resumeDue() {
    resuming_ = true;
    Scheduler* previous = current_;
    current_ = this;
    // Index loop: resuming may start sequences (they go to incoming_) but never erases here.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.control->state != Sequence::State::Running || !e.ownerObject) continue;
        auto& p = e.handle.promise();
        // With a resumeAt of 1.0, a summed time of 0.9999999 already counts as due.
        if (time_.frameCount < p.resumeFrame || time_.time + kTimeEpsilon < p.resumeAt) continue;
        // The null handle tells collect that this coroutine is already destroyed.
        if (step(e)) e.handle.destroy(), e.handle = nullptr;
    }
    current_ = previous;
    resuming_ = false;
    collect();
    for (auto& e : incoming_) entries_.push_back(std::move(e));
    incoming_.clear();
}

void Scheduler::stopOwnedBy(const Component& owner) {
    for (auto* list : {&entries_, &incoming_})
        for (auto& e : *list)
            if (e.owner == &owner && e.control->state == Sequence::State::Running)
                e.control->state = Sequence::State::Stopped;
    // A sequence may stop its own owner's sequences; destroying a coroutine while it runs is
    // undefined, so resumeDue collects after its loop.
    if (!resuming_) collect();
}

void Scheduler::collect() {
    std::erase_if(entries_, [](Entry& e) {
        if (!e.handle) return true;
        if (e.control->state == Sequence::State::Running && !e.ownerObject) {
            e.control->state = Sequence::State::Stopped;  // owner destroyed
        }
        if (e.control->state == Sequence::State::Running) return false;
        e.handle.destroy();
        return true;
    });
}

}  // namespace eng
