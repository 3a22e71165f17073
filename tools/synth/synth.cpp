// Renders the game's sound effects and music loop from small recipes into 16-bit mono WAVs.
// Usage: synth RECIPES.json OUT_DIR [NAME...]   (names: only render these)
// The recipe format is described in README.md next to this file.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "dsp.h"
#include "recipe.h"
#include "voice.h"
#include "wav.h"

namespace synth {
namespace {

// Seeds depend only on names and positions, so a sound renders the same whichever others are
// selected. Renaming or reordering entries changes their random details.
std::uint64_t seedFor(const std::string& name, std::size_t index) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    // Unsigned, so that bytes above 127 hash alike whether or not plain char is signed.
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h ^ (index * 0x9E3779B97F4A7C15ull);
}

std::vector<VoiceSpec> expand(const VoiceRecipe& recipe, std::uint64_t seed) {
    std::vector<VoiceSpec> out;
    Rng rng(seed);
    const Scatter& sc = recipe.scatter;
    for (int k = 0; k < sc.count; ++k) {
        VoiceSpec v = recipe.spec;
        // The random draws happen in a fixed order of start, pitch, gain. Adding, removing or
        // swapping one changes the output of existing recipes.
        if (k > 0) v.start += rng.uniform() * sc.spread;  // the first copy marks the onset
        // A pitch of 0.1 gives factors from 0.9 to 1.1. Frequency and cutoffs share the factor, so
        // the filters follow the pitch; the first copy is varied too.
        double factor = 1.0 + sc.pitch * rng.bipolar();
        v.freq.scale(factor);
        for (FilterSpec& f : v.filters) f.cutoff.scale(factor);
        v.gain *= 1.0 - sc.gain * rng.uniform();
        out.push_back(v);
    }
    return out;
}

// Raised-cosine ramps at both ends so no file starts or stops on a step.
void fade(Buffer& buf, double rate, double in, double out) {
    auto ramp = [&](double seconds, auto index) {
        auto n = std::min(buf.size(), static_cast<std::size_t>(seconds * rate));
        for (std::size_t i = 0; i < n; ++i) {
            // At 44100 Hz a 0.002 s fade covers 88 samples: weight 0 at the first and 0.5 at
            // sample 44.
            double x = static_cast<double>(i) / static_cast<double>(n);
            buf[index(i)] *= 0.5 - 0.5 * std::cos(kPi * x);
        }
    };
    ramp(in, [](std::size_t i) { return i; });
    ramp(out, [&](std::size_t i) { return buf.size() - 1 - i; });
    // Covers a fade-out shorter than one sample, where the ramp does nothing.
    if (!buf.empty()) buf.back() = 0.0;
}

Buffer renderEffect(const EffectRecipe& r) {
    Buffer buf(static_cast<std::size_t>(std::lround(r.length * r.rate)), 0.0);
    for (std::size_t i = 0; i < r.voices.size(); ++i) {
        auto copies = expand(r.voices[i], seedFor(r.name, i));
        for (std::size_t k = 0; k < copies.size(); ++k) {
            renderVoice(copies[k], r.rate, seedFor(r.name, i * 1000 + k + 1), buf);
        }
    }
    removeDc(buf, r.rate);
    addEcho(buf, r.rate, r.echo);
    addReverb(buf, r.rate, r.reverb);
    // Has to come last, since echo and reverb may still be sounding where the buffer ends.
    fade(buf, r.rate, r.fadeIn, r.fadeOut);
    return buf;
}

// Runs `process` over two laps and keeps the second, so every tail (release, echo, reverb)
// that leaves the end of the loop is already sounding at its start.
template <typename Process>
void processAsLoop(Buffer& buf, Process process) {
    std::size_t n = buf.size();
    Buffer laps(buf);
    laps.insert(laps.end(), buf.begin(), buf.end());
    // The process must keep the length unchanged, because the second lap is cut out by position.
    // Its first lap serves to fill delays and filter state.
    process(laps);
    buf.assign(laps.begin() + static_cast<std::ptrdiff_t>(n), laps.end());
}

VoiceSpec noteVoice(const VoiceRecipe& tpl, double freq, double start, double hold) {
    VoiceSpec v = tpl.spec;
    // Setting only the start frequency leaves "to" at 0, so a note has a steady pitch and the
    // template's own freq and sweep are dropped. At 440 Hz, 7 cents give about 441.8.
    v.freq = {freq * tpl.mul * std::pow(2.0, tpl.cents / 1200.0)};
    v.start += start;
    // Tested after copying the template, whose start likewise acts as an offset from the note.
    if (v.env.hold < 0.0) v.env.hold = hold;  // the note's length unless the voice fixes one
    return v;
}

Buffer renderTrack(const Track& t, const LoopRecipe& loop, std::uint64_t seed) {
    double spb = loop.secondsPerBeat();
    auto n = static_cast<std::size_t>(std::lround(loop.seconds() * loop.rate));
    // Two laps long, so notes ringing past the loop's end have somewhere to go before being folded
    // back; anything beyond the second lap is cut.
    Buffer buf(2 * n, 0.0);
    Rng loose(seed);
    std::uint64_t voiceSeed = seed;
    for (const NoteEvent& e : t.notes) {
        // Timing and level are drawn once per note and shared by its pitches and voices, which
        // keeps chords together. The clamp stops a note on beat 0 from moving before the start.
        double start = std::max(0.0, e.beat * spb + t.timing * loose.bipolar());
        double level = t.gain * e.velocity * (1.0 - t.accent * loose.uniform());
        for (double f : e.freqs) {
            for (const VoiceRecipe& tpl : t.voices) {
                VoiceSpec v = noteVoice(tpl, f, start, e.length * spb);
                v.gain *= level;
                renderVoice(v, loop.rate, ++voiceSeed, buf);
            }
        }
    }
    // Adds the second lap onto the first, so a release crossing the end is heard at the start.
    for (std::size_t i = n; i < buf.size(); ++i) buf[i % n] += buf[i];
    buf.resize(n);
    EchoSpec echo{t.echo.delay * spb, t.echo.feedback, t.echo.mix};
    processAsLoop(buf, [&](Buffer& b) { addEcho(b, loop.rate, echo); });
    return buf;
}

Buffer renderLoop(const LoopRecipe& r) {
    Buffer mix(static_cast<std::size_t>(std::lround(r.seconds() * r.rate)), 0.0);
    for (std::size_t i = 0; i < r.tracks.size(); ++i) {
        Buffer track = renderTrack(r.tracks[i], r, seedFor(r.name + r.tracks[i].name, i));
        // Both buffers take their length from the same rounding of seconds * rate; keep the two
        // formulas alike or this index can overrun.
        for (std::size_t k = 0; k < mix.size(); ++k) mix[k] += track[k];
    }
    processAsLoop(mix, [&](Buffer& b) {
        removeDc(b, r.rate);
        addReverb(b, r.rate, r.reverb);
    });
    return mix;
}

double normalise(Buffer& buf, double peak) {
    double top = 0.0;
    for (double s : buf) top = std::max(top, std::abs(s));
    // Silence is left as it is, avoiding a division by zero.
    if (top <= 0.0) return 0.0;
    for (double& s : buf) s *= peak / top;
    return peak;
}

void save(const std::filesystem::path& dir, const std::string& name, Buffer buf, double rate,
          double peak) {
    normalise(buf, peak);
    WavWriter(dir / (name + ".wav")).write(buf, static_cast<int>(rate));
    std::printf("%-8s %6.3f s  peak %.3f  %5d Hz\n", name.c_str(),
                static_cast<double>(buf.size()) / rate, peak, static_cast<int>(rate));
}

int run(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: synth RECIPES.json OUT_DIR [NAME...]\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) throw std::runtime_error(std::string(argv[1]) + ": cannot open");
    // The whole recipe file is checked before the output directory is created or a sound rendered,
    // so a bad recipe writes nothing.
    Recipes recipes = Reader(argv[1]).read(json::parse(in));
    std::filesystem::path dir(argv[2]);
    std::filesystem::create_directories(dir);
    // An empty range when no names follow, which wanted() takes as a request for everything.
    std::set<std::string> only(argv + 3, argv + argc);
    auto wanted = [&](const std::string& name) { return only.empty() || only.contains(name); };
    for (const EffectRecipe& r : recipes.effects) {
        if (wanted(r.name)) save(dir, r.name, renderEffect(r), r.rate, r.peak);
    }
    for (const LoopRecipe& r : recipes.loops) {
        if (wanted(r.name)) save(dir, r.name, renderLoop(r), r.rate, r.peak);
    }
    return 0;
}

}  // namespace
}  // namespace synth

int main(int argc, char** argv) {
    try {
        return synth::run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "synth: " << e.what() << "\n";
        return 1;
    }
}
