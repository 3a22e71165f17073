#pragma once
// What both window programs of the benchmark report on stdout, one "key value" per line:
//   first_present_ns N   CLOCK_MONOTONIC when the first frame had been presented
//   frame_ns N           mean time of a frame after the warm-up frames
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

namespace bench {

inline std::int64_t monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

/// Collects present times; reports the first and the mean frame after `warmup` frames.
class FrameClock {
  public:
    explicit FrameClock(int warmup) : warmup_(warmup) {}
    void presented() {
        std::int64_t now = monotonicNs();
        if (frames_++ == 0) std::printf("first_present_ns %lld\n", static_cast<long long>(now));
        if (frames_ == warmup_) start_ = now;
        last_ = now;
    }
    void report() const {
        int measured = frames_ - warmup_;
        if (measured > 0)
            std::printf("frame_ns %lld\n", static_cast<long long>((last_ - start_) / measured));
        std::fflush(stdout);
    }

  private:
    int warmup_;
    int frames_ = 0;
    std::int64_t start_ = 0, last_ = 0;
};

}  // namespace bench
