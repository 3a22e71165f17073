#pragma once
// Runs the timed sequences of all components (frame step 5).
#include <memory>
#include <vector>

#include "engine/object_ref.h"
#include "engine/sequence.h"

namespace eng {

class Component;
struct Time;

class Scheduler {
  public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Sequence start(Component& owner, Task task);
    /// Resumes every sequence whose wait is over; sequences started meanwhile wait their turn.
    void resumeDue();
    /// Stops the sequences of one component (destroyed or asked to).
    void stopOwnedBy(const Component& owner);
    /// Frees sequences whose owner is gone or that were stopped.
    void collect();
    std::size_t runningCount() const { return entries_.size(); }

    /// The scheduler whose sequence is running right now (used by wait()).
    static Scheduler* current() { return current_; }
    double now() const;
    std::uint64_t frame() const;

  private:
    struct Entry {
        Task::Handle handle;
        std::shared_ptr<Sequence::Control> control;
        ObjectRef ownerObject;
        const Component* owner;
    };
    bool step(Entry& e);  // resumes once; true when the entry is finished
    const Time& time_;
    std::vector<Entry> entries_;
    std::vector<Entry> incoming_;
    bool resuming_ = false;
    static inline Scheduler* current_ = nullptr;
};

}  // namespace eng
