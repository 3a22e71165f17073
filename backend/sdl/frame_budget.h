#pragma once
// How long a frame may spend preparing art: a share of what this scene's frames usually cost, so
// preparing never makes a frame stand out from the ones around it.
#include <algorithm>
#include <array>
#include <cstddef>

namespace sdl {

class FrameBudget {
  public:
    /// The share of a usual frame, and the bounds on the budget (seconds).
    static constexpr double kShare = 0.4, kLeast = 0.00025, kMost = 0.003;

    /// A frame's own work, without the time it spent preparing.
    void frame(double seconds) {
        work_[next_] = seconds;
        next_ = (next_ + 1) % work_.size();
        count_ = std::min(count_ + 1, work_.size());
    }
    /// The preparation budget for the next frame.
    double seconds() const {
        if (count_ == 0) return kMost;  // nothing drawn yet: no frame to stand out from
        std::array<double, kFrames> sorted{};
        std::copy_n(work_.begin(), count_, sorted.begin());
        auto mid = sorted.begin() + static_cast<std::ptrdiff_t>(count_ / 2);
        std::nth_element(sorted.begin(), mid, sorted.begin() + static_cast<std::ptrdiff_t>(count_));
        return std::clamp(kShare * *mid, kLeast, kMost);
    }

  private:
    static constexpr std::size_t kFrames = 31;  // half a second: the median forgets a hitch
    std::array<double, kFrames> work_{};
    std::size_t next_ = 0, count_ = 0;
};

}  // namespace sdl
