// One voice: an oscillator (or noise, partials, plucked string) through filters and an envelope.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "dsp.h"

namespace synth {

enum class Wave { sine, triangle, square, saw, noise, string };

struct Envelope {
    double attack = 0.002;
    double decay = 0.2;  // time to fall (almost) to the sustain level; 0 holds full level
    double sustain = 0.0;
    double release = 0.03;
    double hold = -1.0;  // note-on length; negative: attack + decay

    double noteOn() const { return hold >= 0.0 ? hold : attack + decay; }
    double length() const { return noteOn() + release; }

    double at(double t) const {
        if (t < 0.0) return 0.0;
        double on = noteOn();
        if (t < on) return onLevel(t);
        double x = release > 0.0 ? (t - on) / release : 1.0;
        if (x >= 1.0) return 0.0;
        // Exponential fall that still reaches exactly zero: no click at the end.
        return onLevel(on) * std::exp(-3.0 * x) * (1.0 - x);
    }

  private:
    double onLevel(double t) const {
        if (t < attack) return t / attack;
        if (decay <= 0.0) return 1.0;
        return sustain + (1.0 - sustain) * std::exp(-4.6 * (t - attack) / decay);
    }
};

// Moves from `from` to `to` over `time` seconds, evenly in pitch (exponential).
struct Sweep {
    double from = 0.0;
    double to = 0.0;  // <= 0: no sweep
    double time = -1.0;
    bool linear = false;

    double at(double t, double fallbackTime) const {
        if (to <= 0.0 || from <= 0.0) return from;
        double span = time > 0.0 ? time : fallbackTime;
        double x = span > 0.0 ? std::min(t / span, 1.0) : 1.0;
        return linear ? from + (to - from) * x : from * std::pow(to / from, x);
    }
    void scale(double factor) {
        from *= factor;
        to *= factor;
    }
};

struct FilterSpec {
    FilterMode mode = FilterMode::lowpass;
    Sweep cutoff;
    double q = 0.707;
};

struct Partial {
    double ratio = 1.0;
    double gain = 1.0;
    double decay = 0.0;  // time constant in seconds; 0: no decay of its own
};

struct Modulation {
    double rate = 0.0;
    double depth = 0.0;
    double decay = 0.0;  // time constant of the depth; 0: constant
    double depthAt(double t) const { return decay > 0.0 ? depth * std::exp(-t / decay) : depth; }
};

struct FmSpec {
    double ratio = 0.0;  // 0: no FM
    double index = 0.0;
    double indexEnd = 0.0;
    double decay = 0.1;
    double indexAt(double t) const {
        return indexEnd + (index - indexEnd) * std::exp(-t / std::max(decay, 1e-4));
    }
};

struct VoiceSpec {
    Wave wave = Wave::sine;
    double start = 0.0;
    double gain = 1.0;
    Sweep freq{440.0};
    Envelope env;
    Modulation vibrato;  // depth as a fraction of the frequency
    Modulation tremolo;  // depth as a fraction of the level
    FmSpec fm;
    std::vector<Partial> partials;
    std::vector<FilterSpec> filters;
    double stringDecay = 1.0;   // seconds for the string to fall by 1/e
    double stringBright = 0.5;  // 0..1, brightness of the pluck
};

// Karplus-Strong: a noise burst circulating in a tuned, slightly lossy delay loop.
class PluckedString {
  public:
    PluckedString(double freq, double rate, double decay, double bright, Rng& rng)
        : delay_(std::max(rate / freq, 2.0)),
          loss_(std::exp(-delay_ / (rate * std::max(decay, 0.01)))),
          dcPole_(std::exp(-kTwoPi * 20.0 / rate)) {
        burst_.resize(static_cast<std::size_t>(std::ceil(delay_)));
        double smooth = 0.0;
        double mean = 0.0;
        for (double& s : burst_) {
            smooth += std::clamp(bright, 0.05, 1.0) * (rng.bipolar() - smooth);
            s = smooth;
            mean += s;
        }
        mean /= static_cast<double>(burst_.size());
        for (double& s : burst_) s -= mean;
    }

    double next() {
        double n = static_cast<double>(out_.size());
        double fed = 0.5 * (read(n - delay_ + 0.5) + read(n - delay_ - 0.5));
        double excite = out_.size() < burst_.size() ? burst_[out_.size()] : 0.0;
        out_.push_back(excite + loss_ * fed);
        // The loop keeps any offset the burst leaves behind; block it on the way out.
        double y = out_.back() - lastIn_ + dcPole_ * lastOut_;
        lastIn_ = out_.back();
        lastOut_ = y;
        return y;
    }

  private:
    double read(double pos) const {
        if (pos < 0.0) return 0.0;
        auto i = static_cast<std::size_t>(pos);
        double frac = pos - static_cast<double>(i);
        double b = i + 1 < out_.size() ? out_[i + 1] : 0.0;
        return out_[i] * (1.0 - frac) + b * frac;
    }

    double delay_;
    double loss_;
    double dcPole_;
    double lastIn_ = 0.0;
    double lastOut_ = 0.0;
    Buffer burst_;
    Buffer out_;
};

class Oscillator {
  public:
    Oscillator(const VoiceSpec& spec, double rate, std::uint64_t seed)
        : spec_(spec), rate_(rate), rng_(seed), phases_(spec.partials.size(), 0.0) {
        if (spec.wave == Wave::string) {
            strings_.emplace_back(spec.freq.from, rate, spec.stringDecay, spec.stringBright, rng_);
        }
    }

    double next(double t) {
        if (spec_.wave == Wave::noise) return rng_.bipolar();
        if (spec_.wave == Wave::string) return strings_.front().next();
        double f = spec_.freq.at(t, spec_.env.length());
        f *= 1.0 + spec_.vibrato.depthAt(t) * std::sin(kTwoPi * spec_.vibrato.rate * t);
        double dt = f / rate_;
        double v = spec_.partials.empty() ? shape(t, dt) : partials(t, dt);
        phase_ = std::fmod(phase_ + dt, 1.0);
        return v;
    }

  private:
    double shape(double t, double dt) {
        if (dt >= 0.45) return 0.0;  // above what the rate can carry
        switch (spec_.wave) {
            case Wave::triangle:
                return triangleAt(phase_);
            case Wave::square:
                return squareAt(phase_, dt);
            case Wave::saw:
                return sawAt(phase_, dt);
            default:
                return sine(t, dt);
        }
    }

    double sine(double t, double dt) {
        if (spec_.fm.ratio <= 0.0) return std::sin(kTwoPi * phase_);
        modPhase_ = std::fmod(modPhase_ + dt * spec_.fm.ratio, 1.0);
        return std::sin(kTwoPi * phase_ + spec_.fm.indexAt(t) * std::sin(kTwoPi * modPhase_));
    }

    double partials(double t, double dt) {
        double sum = 0.0;
        for (std::size_t i = 0; i < phases_.size(); ++i) {
            const Partial& p = spec_.partials[i];
            double step = dt * p.ratio;
            if (step < 0.45) {
                double level = p.decay > 0.0 ? p.gain * std::exp(-t / p.decay) : p.gain;
                sum += level * std::sin(kTwoPi * phases_[i]);
            }
            phases_[i] = std::fmod(phases_[i] + step, 1.0);
        }
        return sum;
    }

    const VoiceSpec& spec_;
    double rate_;
    Rng rng_;
    double phase_ = 0.0;
    double modPhase_ = 0.0;
    std::vector<double> phases_;
    std::vector<PluckedString> strings_;
};

// Adds the voice into `out`, starting at its start time; whatever runs past the end is cut.
inline void renderVoice(const VoiceSpec& spec, double rate, std::uint64_t seed, Buffer& out) {
    auto first = static_cast<std::size_t>(std::lround(std::max(spec.start, 0.0) * rate));
    auto count = static_cast<std::size_t>(std::ceil(spec.env.length() * rate));
    if (first >= out.size()) return;
    count = std::min(count, out.size() - first);
    Oscillator osc(spec, rate, seed);
    std::vector<Svf> filters;
    for (const FilterSpec& f : spec.filters) filters.emplace_back(f.mode, f.q);
    double length = spec.env.length();
    for (std::size_t n = 0; n < count; ++n) {
        double t = static_cast<double>(n) / rate;
        double s = osc.next(t);
        for (std::size_t i = 0; i < filters.size(); ++i) {
            s = filters[i].process(s, spec.filters[i].cutoff.at(t, length), rate);
        }
        const Modulation& trem = spec.tremolo;
        double wobble = 1.0 - trem.depthAt(t) * (0.5 + 0.5 * std::sin(kTwoPi * trem.rate * t));
        out[first + n] += s * spec.gain * spec.env.at(t) * wobble;
    }
}

}  // namespace synth
