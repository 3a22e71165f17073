// Small signal-processing blocks for the sound generator. Everything is deterministic so the
// committed WAV files come out byte-identical on every machine.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<double>;

// xorshift64*: the standard library's distributions differ between implementations.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_((seed * 0x9E3779B97F4A7C15ull) | 1u) {}

    double uniform() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
    }
    double bipolar() { return 2.0 * uniform() - 1.0; }

  private:
    std::uint64_t state_;
};

// Band-limited step correction; keeps saw and square edges from folding back as aliases.
inline double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

inline double sawAt(double phase, double dt) {
    return 2.0 * phase - 1.0 - polyBlep(phase, dt);
}

inline double squareAt(double phase, double dt) {
    double v = phase < 0.5 ? 1.0 : -1.0;
    v += polyBlep(phase, dt);
    v -= polyBlep(std::fmod(phase + 0.5, 1.0), dt);
    return v;
}

// Shifted a quarter period so it starts at zero like the sine.
inline double triangleAt(double phase) {
    return 1.0 - 4.0 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
}

enum class FilterMode { lowpass, highpass, bandpass };

// Trapezoidal state-variable filter: stays stable while its cutoff moves every sample.
class Svf {
  public:
    Svf(FilterMode mode, double q) : mode_(mode), k_(1.0 / std::max(q, 0.1)) {}

    double process(double x, double cutoff, double rate) {
        double g = std::tan(kPi * std::clamp(cutoff, 10.0, 0.45 * rate) / rate);
        double a1 = 1.0 / (1.0 + g * (g + k_));
        double a2 = g * a1;
        double a3 = g * a2;
        double v3 = x - ic2_;
        double v1 = a1 * ic1_ + a2 * v3;
        double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (mode_) {
            case FilterMode::lowpass:
                return v2;
            case FilterMode::highpass:
                return x - k_ * v1 - v2;
            case FilterMode::bandpass:
                return k_ * v1;  // unity gain at the centre
        }
        return v2;
    }

  private:
    FilterMode mode_;
    double k_;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

inline void removeDc(Buffer& buf, double rate) {
    double r = std::exp(-kTwoPi * 20.0 / rate);
    double x1 = 0.0;
    double y1 = 0.0;
    for (double& s : buf) {
        double y = s - x1 + r * y1;
        x1 = s;
        y1 = y;
        s = y;
    }
}

struct EchoSpec {
    double delay = 0.0;  // seconds
    double feedback = 0.0;
    double mix = 0.0;
};

// Each repeat is a little darker than the last, like a real room.
inline void addEcho(Buffer& buf, double rate, const EchoSpec& spec) {
    auto delay = static_cast<std::size_t>(std::lround(spec.delay * rate));
    if (delay == 0 || spec.mix <= 0.0) return;
    Buffer line(buf.size(), 0.0);
    double dark = 0.0;
    for (std::size_t n = 0; n < buf.size(); ++n) {
        double back = n >= delay ? line[n - delay] : 0.0;
        dark += 0.5 * (back - dark);
        line[n] = buf[n] + spec.feedback * dark;
        buf[n] += spec.mix * back;
    }
}

struct ReverbSpec {
    double mix = 0.0;
    double size = 0.5;  // 0..1: small room .. hall
    double damp = 0.4;  // 0..1: bright .. dull tail
};

class DelayLine {
  public:
    explicit DelayLine(std::size_t length) : data_(std::max<std::size_t>(length, 1), 0.0) {}
    double front() const { return data_[pos_]; }
    void push(double v) {
        data_[pos_] = v;
        pos_ = (pos_ + 1) % data_.size();
    }

  private:
    Buffer data_;
    std::size_t pos_ = 0;
};

// Schroeder-Moorer reverb: parallel damped combs into series allpasses.
class Reverb {
  public:
    Reverb(double rate, const ReverbSpec& spec)
        : rate_(rate), feedback_(0.7 + 0.28 * spec.size), damp_(spec.damp) {
        static constexpr std::array<int, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static constexpr std::array<int, 4> kAllpasses{556, 441, 341, 225};
        double scale = rate / 44100.0 * (0.4 + 0.6 * spec.size);
        for (int len : kCombs) combs_.emplace_back(std::lround(len * scale));
        for (int len : kAllpasses) allpasses_.emplace_back(std::lround(len * rate / 44100.0));
        lowpass_.assign(combs_.size(), 0.0);
    }

    double process(double x) {
        // Lows would ring on the comb resonances and turn to mud, so they stay dry.
        x = lowCut_.process(x, 180.0, rate_);
        double sum = 0.0;
        for (std::size_t i = 0; i < combs_.size(); ++i) {
            double out = combs_[i].front();
            lowpass_[i] = out * (1.0 - damp_) + lowpass_[i] * damp_;
            combs_[i].push(x + lowpass_[i] * feedback_);
            sum += out;
        }
        sum /= static_cast<double>(combs_.size());
        for (DelayLine& ap : allpasses_) {
            double held = ap.front();
            ap.push(sum + 0.5 * held);
            sum = held - sum;
        }
        return sum;
    }

  private:
    double rate_;
    double feedback_;
    double damp_;
    Svf lowCut_{FilterMode::highpass, 0.707};
    std::vector<DelayLine> combs_;
    std::vector<DelayLine> allpasses_;
    Buffer lowpass_;
};

inline void addReverb(Buffer& buf, double rate, const ReverbSpec& spec) {
    if (spec.mix <= 0.0) return;
    Reverb reverb(rate, spec);
    for (double& s : buf) s += spec.mix * reverb.process(s);
}

}  // namespace synth
