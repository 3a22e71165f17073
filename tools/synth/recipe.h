// Recipe data: parsed and validated once here, trusted by the renderer afterwards.
#pragma once

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "dsp.h"
#include "voice.h"

namespace synth {

using nlohmann::json;

// Random copies of one voice, for shards, grains, bubbles and chirps.
struct Scatter {
    int count = 1;
    double spread = 0.0;  // copies start within this many seconds
    double pitch = 0.0;   // +- fraction applied to frequency and cutoffs
    double gain = 0.0;    // up to this fraction quieter
};

// Pairs a voice with two ways of reusing it: expand() turns scatter into varied copies for an
// effect, while noteVoice() uses mul and cents to tune the voice relative to a loop's note.
struct VoiceRecipe {
    VoiceSpec spec;
    Scatter scatter;
    double mul = 1.0;  // in loops: frequency as a multiple of the note
    double cents = 0.0;
};

// The defaults double as the fallbacks Reader::effect passes on, so changing one alters the
// recipes that leave that field out. The rendered buffer is length * rate samples and never grows,
// so an echo or reverb still sounding at its end is cut.
struct EffectRecipe {
    std::string name;
    double rate = 44100.0;
    double length = 0.4;
    double peak = 0.63;
    double fadeIn = 0.002;
    double fadeOut = 0.03;
    EchoSpec echo;
    ReverbSpec reverb;
    std::vector<VoiceRecipe> voices;
};

// Both beat and length are in beats, with beat counted from the start of the loop rather than of
// the bar. Several freqs sound together as a chord.
struct NoteEvent {
    double beat = 0.0;
    double length = 1.0;
    double velocity = 1.0;
    std::vector<double> freqs;
};

struct Track {
    std::string name;
    double gain = 1.0;
    EchoSpec echo;        // delay in beats
    double timing = 0.0;  // +- seconds of human looseness
    double accent = 0.0;  // up to this fraction quieter, per note
    std::vector<VoiceRecipe> voices;
    std::vector<NoteEvent> notes;
};

struct LoopRecipe {
    std::string name;
    double rate = 22050.0;
    double bpm = 80.0;
    int bars = 8;
    int beatsPerBar = 4;
    double peak = 0.5;
    ReverbSpec reverb;
    std::vector<Track> tracks;

    // With the defaults a beat lasts 60 / 80 = 0.75 s, so 8 bars of 4 beats give 24 s.
    double secondsPerBeat() const { return 60.0 / bpm; }
    double seconds() const { return bars * beatsPerBar * secondsPerBeat(); }
};

struct Recipes {
    std::vector<EffectRecipe> effects;
    std::vector<LoopRecipe> loops;
};

// The message reads as a path to the bad field followed by the complaint, such as: r.json:
// sounds[0] ("pop").voices[1].wave: unknown wave "sin".
class RecipeError : public std::runtime_error {
  public:
    RecipeError(const std::string& where, const std::string& what)
        : std::runtime_error(where + ": " + what) {}
};

// "A4", "C#3", "Bb2" -> Hz, with A4 = 440.
inline double noteFrequency(const std::string& name, const std::string& where) {
    // A letter's position in this string is its semitone above C, with the spaces holding the
    // places of the sharps: C is 0, E 4, F 5, B 11. Only capitals match, which keeps a lowercase
    // 'v' free to mark velocity in note().
    static const std::string kLetters = "C D EF G A B";
    std::size_t letter = name.empty() ? std::string::npos : kLetters.find(name[0]);
    // A leading space would be found in kLetters too and pass as a semitone, so it is turned away
    // separately.
    if (letter == std::string::npos || name[0] == ' ') {
        throw RecipeError(where, "expected a note like \"C#4\", got \"" + name + "\"");
    }
    int semitone = static_cast<int>(letter);
    std::size_t pos = 1;
    // The accidental may cross the octave: Cb4 gives -1 + 60 = 59, the same number as B3.
    if (pos < name.size() && (name[pos] == '#' || name[pos] == 'b')) {
        semitone += name[pos] == '#' ? 1 : -1;
        ++pos;
    }
    int octave = 0;
    try {
        std::size_t used = 0;
        octave = std::stoi(name.substr(pos), &used);
        // stoi stops quietly at the first character it can't use, so "A4x" is caught by comparing
        // lengths. This throw and stoi's own both land in the catch below, which reports the full
        // note name and its place.
        if (pos + used != name.size()) throw std::invalid_argument(name);
    } catch (const std::exception&) {
        throw RecipeError(where, "expected a note like \"C#4\", got \"" + name + "\"");
    }
    // A4 gives (4 + 1) * 12 + 9 = 69, so the exponent below is 0 and the result 440 Hz; Bb2 gives
    // 46, which is 23 semitones lower, about 116.5 Hz.
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Walks the JSON from the top down, one method per kind of object, handing along a text path that
// grows at each level. The first problem throws, so a caller gets either complete Recipes or none.
class Reader {
  public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    Recipes read(const json& root) const {
        Recipes out;
        checkKeys(root, file_, {"sounds", "loops"});
        // The index below is safe only because list() yields an empty array for an absent key,
        // leaving the loop body unrun: operator[] on a const json must not be given a missing key.
        for (std::size_t i = 0; i < list(root, "sounds").size(); ++i) {
            out.effects.push_back(effect(root["sounds"][i], file_ + ": sounds[" + idx(i) + "]"));
        }
        for (std::size_t i = 0; i < list(root, "loops").size(); ++i) {
            out.loops.push_back(loop(root["loops"][i], file_ + ": loops[" + idx(i) + "]"));
        }
        return out;
    }

  private:
    static std::string idx(std::size_t i) { return std::to_string(i); }

    static const json& list(const json& j, const char* key) {
        // Static, so that the reference returned for an absent key stays valid after the call.
        static const json kEmpty = json::array();
        return j.contains(key) ? j[key] : kEmpty;
    }

    // Rejects misspelt fields, which would otherwise be ignored and leave a default in force. A
    // new recipe field must therefore be added to the matching set of known keys as well as being
    // read.
    static void checkKeys(const json& j, const std::string& where,
                          const std::set<std::string>& known) {
        if (!j.is_object()) throw RecipeError(where, "expected an object, got " + j.dump());
        for (const auto& [key, value] : j.items()) {
            if (!known.contains(key)) throw RecipeError(where + "." + key, "unknown field");
        }
    }

    static double number(const json& j, const char* key, double fallback,
                         const std::string& where) {
        // Only an absent key gives the fallback; a null or a text under the key is an error.
        if (!j.contains(key)) return fallback;
        if (!j[key].is_number()) {
            throw RecipeError(where + "." + key, "expected a number, got " + j[key].dump());
        }
        return j[key].get<double>();
    }

    // A list of numbers; missing trailing entries keep the defaults passed in.
    static std::vector<double> numbers(const json& j, const char* key, std::vector<double> values,
                                       const std::string& where) {
        if (!j.contains(key)) return values;
        const json& a = j[key];
        std::string at = where + "." + key;
        // The defaults passed in also set the greatest length allowed. The result keeps their
        // size, which is why callers can index it without checking. A reverb of [0.3] comes back
        // as 0.3, 0.5, 0.4.
        if (!a.is_array() || a.size() > values.size()) {
            throw RecipeError(at,
                              "expected up to " + idx(values.size()) + " numbers, got " + a.dump());
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!a[i].is_number()) throw RecipeError(at, "expected numbers, got " + a.dump());
            values[i] = a[i].get<double>();
        }
        return values;
    }

    // Runs before checkKeys in its callers, because the name becomes part of the path used in
    // later errors. A value that isn't an object contains no "name" and so fails here.
    static std::string name(const json& j, const std::string& where) {
        if (!j.contains("name") || !j["name"].is_string()) {
            throw RecipeError(where, "needs a \"name\" text");
        }
        return j["name"].get<std::string>();
    }

    EffectRecipe effect(const json& j, const std::string& at) const {
        EffectRecipe r;
        r.name = name(j, at);
        std::string where = at + " (\"" + r.name + "\")";
        checkKeys(j, where, {"name", "rate", "length", "peak", "fade", "echo", "reverb", "voices"});
        r.rate = number(j, "rate", r.rate, where);
        r.length = number(j, "length", r.length, where);
        r.peak = peak(j, r.peak, where);
        auto fade = numbers(j, "fade", {r.fadeIn, r.fadeOut}, where);
        r.fadeIn = fade[0];
        r.fadeOut = fade[1];
        auto echo = numbers(j, "echo", {0.0, 0.0, 0.0}, where);
        r.echo = {echo[0], echo[1], echo[2]};
        r.reverb = reverb(j, where);
        r.voices = voices(j, where);
        return r;
    }

    static double peak(const json& j, double fallback, const std::string& where) {
        double p = number(j, "peak", fallback, where);
        // -3 dBFS is 0.708; stay clearly under it after rounding.
        if (p <= 0.0 || p > 0.7) throw RecipeError(where + ".peak", "must be in (0, 0.7]");
        return p;
    }

    static ReverbSpec reverb(const json& j, const std::string& where) {
        auto v = numbers(j, "reverb", {0.0, 0.5, 0.4}, where);
        return {v[0], v[1], v[2]};
    }

    std::vector<VoiceRecipe> voices(const json& j, const std::string& where) const {
        std::vector<VoiceRecipe> out;
        // One branch is a reference and the other a temporary, so the expression yields a copy,
        // and binding it to a const reference keeps that copy alive to the end of the function.
        const json& list = j.contains("voices") ? j["voices"] : json::array();
        // A missing key, a value that isn't an array and an empty array all end here, so a parsed
        // effect or track has at least one voice.
        if (!list.is_array() || list.empty()) throw RecipeError(where, "needs \"voices\"");
        for (std::size_t i = 0; i < list.size(); ++i) {
            out.push_back(voice(list[i], where + ".voices[" + idx(i) + "]"));
        }
        return out;
    }

    static Wave wave(const json& j, const std::string& where) {
        static const std::vector<std::pair<std::string, Wave>> kWaves{
            {"sine", Wave::sine}, {"triangle", Wave::triangle}, {"square", Wave::square},
            {"saw", Wave::saw},   {"noise", Wave::noise},       {"string", Wave::string}};
        std::string text = j.value("wave", std::string("sine"));
        for (const auto& [key, value] : kWaves) {
            if (key == text) return value;
        }
        throw RecipeError(where + ".wave", "unknown wave \"" + text + "\"");
    }

    VoiceRecipe voice(const json& j, const std::string& where) const {
        checkKeys(
            j, where,
            {"wave", "t", "gain", "freq", "note", "to", "sweep", "curve", "env", "dur", "vibrato",
             "tremolo", "fm", "partials", "filter", "string", "repeat", "mul", "cents"});
        VoiceRecipe r;
        VoiceSpec& v = r.spec;
        v.wave = wave(j, where);
        v.start = number(j, "t", 0.0, where);
        v.gain = number(j, "gain", 1.0, where);
        v.freq = pitch(j, where);
        v.env = envelope(j, where);
        auto vib = numbers(j, "vibrato", {0.0, 0.0, 0.0}, where);
        v.vibrato = {vib[0], vib[1], vib[2]};
        auto trem = numbers(j, "tremolo", {0.0, 0.0, 0.0}, where);
        v.tremolo = {trem[0], trem[1], trem[2]};
        auto fm = numbers(j, "fm", {0.0, 0.0, 0.0, 0.1}, where);
        v.fm = {fm[0], fm[1], fm[2], fm[3]};
        auto str = numbers(j, "string", {v.stringDecay, v.stringBright}, where);
        v.stringDecay = str[0];
        v.stringBright = str[1];
        v.partials = partials(j, where);
        v.filters = filters(j, where);
        // In order: copies, spread, pitch and gain. The count is cut to a whole number and raised
        // to at least 1, so 3.9 gives 3 and 0 gives 1.
        auto rep = numbers(j, "repeat", {1.0, 0.0, 0.0, 0.0}, where);
        r.scatter = {std::max(1, static_cast<int>(rep[0])), rep[1], rep[2], rep[3]};
        r.mul = number(j, "mul", 1.0, where);
        r.cents = number(j, "cents", 0.0, where);
        return r;
    }

    static Sweep pitch(const json& j, const std::string& where) {
        Sweep s;
        s.from = number(j, "freq", 440.0, where);
        // A note wins over freq when both are given.
        if (j.contains("note")) s.from = noteFrequency(j.value("note", ""), where + ".note");
        // Zero for "to" means no sweep, and a negative time makes Sweep::at stretch the sweep over
        // the voice's full envelope length.
        s.to = number(j, "to", 0.0, where);
        s.time = number(j, "sweep", -1.0, where);
        s.linear = j.value("curve", std::string("exp")) == "lin";
        return s;
    }

    static Envelope envelope(const json& j, const std::string& where) {
        Envelope e;
        auto v = numbers(j, "env", {e.attack, e.decay, e.sustain, e.release}, where);
        // A hold left at -1 stays open on purpose: noteVoice() fills it with the note's length in
        // loops, and elsewhere Envelope::noteOn takes attack + decay.
        e = {v[0], v[1], v[2], v[3], number(j, "dur", -1.0, where)};
        // With a zero attack the envelope would be at full level at t = 0, starting the voice on a
        // step.
        if (e.attack <= 0.0) throw RecipeError(where + ".env", "attack must be above 0");
        return e;
    }

    static std::vector<Partial> partials(const json& j, const std::string& where) {
        std::vector<Partial> out;
        if (!j.contains("partials")) return out;
        for (const json& p : j["partials"]) {
            if (!p.is_array() || p.size() < 2 || p.size() > 3) {
                throw RecipeError(where + ".partials",
                                  "expected [ratio, gain, decay], got " + p.dump());
            }
            // An entry that isn't a number makes get throw the JSON library's own exception, which
            // carries no recipe path. Without a third entry the partial has no decay of its own.
            out.push_back(
                {p[0].get<double>(), p[1].get<double>(), p.size() > 2 ? p[2].get<double>() : 0.0});
        }
        return out;
    }

    static std::vector<FilterSpec> filters(const json& j, const std::string& where) {
        std::vector<FilterSpec> out;
        if (!j.contains("filter")) return out;
        // Wraps a single filter object in an array so both spellings share the loop. The order is
        // kept and matters, since renderVoice() feeds the sound through the filters one after
        // another.
        json list = j["filter"].is_array() ? j["filter"] : json::array({j["filter"]});
        for (std::size_t i = 0; i < list.size(); ++i) {
            out.push_back(filter(list[i], where + ".filter[" + idx(i) + "]"));
        }
        return out;
    }

    static FilterSpec filter(const json& j, const std::string& where) {
        checkKeys(j, where, {"type", "cutoff", "to", "time", "q"});
        FilterSpec f;
        std::string type = j.value("type", std::string("lp"));
        if (type == "lp")
            f.mode = FilterMode::lowpass;
        else if (type == "hp")
            f.mode = FilterMode::highpass;
        else if (type == "bp")
            f.mode = FilterMode::bandpass;
        else
            throw RecipeError(where + ".type", "expected \"lp\", \"hp\" or \"bp\"");
        // The cutoff is a Sweep in Hz with the same conventions as pitch(): "to" at 0 keeps it
        // fixed, and a negative time spans the whole envelope.
        f.cutoff = {number(j, "cutoff", 1000.0, where), number(j, "to", 0.0, where),
                    number(j, "time", -1.0, where)};
        f.q = number(j, "q", f.q, where);
        return f;
    }

    LoopRecipe loop(const json& j, const std::string& at) const {
        LoopRecipe r;
        r.name = name(j, at);
        std::string where = at + " (\"" + r.name + "\")";
        checkKeys(j, where,
                  {"name", "rate", "bpm", "bars", "beats_per_bar", "peak", "reverb", "tracks"});
        r.rate = number(j, "rate", r.rate, where);
        r.bpm = number(j, "bpm", r.bpm, where);
        // Fractions are dropped, so 4.9 bars become 4. Both counts must be set before the tracks
        // are parsed, because position() checks notes against them.
        r.bars = static_cast<int>(number(j, "bars", r.bars, where));
        r.beatsPerBar = static_cast<int>(number(j, "beats_per_bar", r.beatsPerBar, where));
        r.peak = peak(j, r.peak, where);
        r.reverb = reverb(j, where);
        for (std::size_t i = 0; i < list(j, "tracks").size(); ++i) {
            // The loop is passed while still being filled in; its tracks are incomplete at this
            // point, so code below here should use only its timing fields.
            r.tracks.push_back(track(j["tracks"][i], r, where + ".tracks[" + idx(i) + "]"));
        }
        return r;
    }

    Track track(const json& j, const LoopRecipe& loop, const std::string& at) const {
        Track t;
        t.name = name(j, at);
        std::string where = at + " (\"" + t.name + "\")";
        checkKeys(j, where, {"name", "gain", "echo", "humanize", "voices", "notes"});
        t.gain = number(j, "gain", 1.0, where);
        auto echo = numbers(j, "echo", {0.0, 0.0, 0.0}, where);
        // The delay stays in beats here and is turned into seconds by renderTrack(), so it follows
        // the tempo.
        t.echo = {echo[0], echo[1], echo[2]};
        auto loose = numbers(j, "humanize", {0.0, 0.0}, where);
        t.timing = loose[0];
        t.accent = loose[1];
        t.voices = voices(j, where);
        const json& notes = list(j, "notes");
        for (std::size_t i = 0; i < notes.size(); ++i) {
            std::string w = where + ".notes[" + idx(i) + "]";
            if (!notes[i].is_string()) throw RecipeError(w, "expected a text");
            t.notes.push_back(note(notes[i].get<std::string>(), loop, w));
        }
        return t;
    }

    // "BAR:BEAT LENGTH PITCH... [vVELOCITY]": bars count from 1, beats from 0 within the bar.
    static NoteEvent note(const std::string& text, const LoopRecipe& loop,
                          const std::string& where) {
        std::istringstream in(text);
        std::string when;
        NoteEvent e;
        // Example: "2:1.5 1 A3 C#4 v0.8" in 4/4 becomes beat 5.5, length 1, velocity 0.8 and the
        // pitches 220 and about 277.2 Hz.
        if (!(in >> when >> e.length)) throw RecipeError(where, "expected \"BAR:BEAT LENGTH ...\"");
        e.beat = position(when, loop, where);
        for (std::string word; in >> word;) {
            // The velocity may stand anywhere after the length, and if several are given the last
            // one counts. Extraction never yields an empty word, so word[0] exists.
            if (word[0] == 'v') {
                e.velocity = decimal(word.substr(1), where);
            } else {
                e.freqs.push_back(noteFrequency(word, where));
            }
        }
        if (e.freqs.empty()) throw RecipeError(where, "names no pitch");
        return e;
    }

    static double decimal(const std::string& text, const std::string& where) {
        std::size_t used = 0;
        double value = 0.0;
        try {
            value = std::stod(text, &used);
        } catch (const std::exception&) {
            // Sends a failed conversion to the same error as trailing characters, such as "0.8x",
            // where only 3 of 4 characters are used.
            used = 0;
        }
        if (used == 0 || used != text.size()) {
            throw RecipeError(where, "expected a number, got \"" + text + "\"");
        }
        return value;
    }

    static double position(const std::string& when, const LoopRecipe& loop,
                           const std::string& where) {
        std::size_t colon = when.find(':');
        if (colon == std::string::npos) throw RecipeError(where, "expected BAR:BEAT, got " + when);
        auto bar = static_cast<int>(decimal(when.substr(0, colon), where));
        double beat = decimal(when.substr(colon + 1), where);
        // The upper bound on the beat is exclusive: in 4/4 "1:4" is refused and has to be written
        // "2:0".
        if (bar < 1 || bar > loop.bars || beat < 0.0 || beat >= loop.beatsPerBar) {
            throw RecipeError(where, "position " + when + " is outside the loop");
        }
        // Bar 2, beat 1.5 in 4/4 is (2 - 1) * 4 + 1.5 = 5.5.
        return (bar - 1) * loop.beatsPerBar + beat;
    }

    // Used only as the start of error paths; the file itself is opened and parsed by the caller.
    std::string file_;
};

}  // namespace synth
