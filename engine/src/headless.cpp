/*
 * Runs a game world without a window, sound output or real device, and drives it from a script.
 * Device calls become trace events, and a voice is just an end time on the world's clock. Gestures
 * queue touches in Input and run frames between them. ScriptRunner listens to the trace, executes
 * the commands in order and judges the collected events and warnings. startScenes relies on the
 * scene list that bootWorld sets, and applyPrefs belongs before the first frame, because PrefSet
 * does nothing while the script runs.
 */
#include "engine/headless.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace eng {

// The device calls are recorded as trace events, which lets a script check for them; with no world
// attached they do nothing.
void HeadlessDevice::vibrate() {
    if (world_) world_->trace().emit("vibrate");
}
void HeadlessDevice::openUrl(const std::string& a) {
    if (world_) world_->trace().emit("url", {{"address", a}});
}
void HeadlessDevice::share(const std::string& t) {
    if (world_) world_->trace().emit("share", {{"text", t}});
}

// Walks the chunks from byte 12, remembers the byte rate from "fmt " and divides the size of
// "data" by it: 88200 bytes at 176400 bytes a second last 0.5 s. The result is 0 if the header
// does not match, there is no data chunk, or no byte rate came before it.
double wavSeconds(const std::string& b) {
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return 0;
    // WAV integers are little-endian. Going through unsigned char keeps bytes from 0x80 up from
    // being sign-extended into the higher bits.
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
    };
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t size = u32(at + 4);
        if (b.compare(at, 4, "fmt ") == 0 && at + 16 <= b.size()) byteRate = u32(at + 16);
        if (b.compare(at, 4, "data") == 0)
            return byteRate ? static_cast<double>(size) / byteRate : 0;
        // An odd-sized chunk is followed by one pad byte, so size 5 advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return 0;
}

// Measures a clip on first use and answers from lengths_ afterwards. A clip that can't be read is
// cached as 0 too.
double HeadlessMixer::lengthOf(const std::string& clip) {
    auto it = lengths_.find(clip);
    if (it != lengths_.end()) return it->second;
    auto bytes = world_ ? world_->assets().read("sounds/" + clip + ".wav") : std::nullopt;
    double s = bytes ? wavSeconds(*bytes) : 0;
    lengths_[clip] = s;
    return s;
}

// Nothing is played: a 0.5 s clip started at time 2 is stored as ending at 2.5.
int HeadlessMixer::startVoice(const std::string& clip, bool loop, float) {
    int id = next_++;
    voices_[id] = {(world_ ? world_->time().time : 0) + lengthOf(clip), loop};
    return id;
}

// Compares with the clock on each call, so voices need no updating between frames. The end is
// exclusive: a clip of length 0 is not playing unless it loops, and neither is an unknown id.
bool HeadlessMixer::voicePlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() &&
           (it->second.loop || (world_ && world_->time().time < it->second.endsAt));
}

bool bootWorld(World& world, std::string* error) {
    auto scenes = readSceneList(world.assets(), error);
    if (scenes.empty()) return false;
    world.setSceneList(std::move(scenes));
    // The observer holds a reference to world and must not be called once the world is gone. An
    // int stays a JSON number in the event, so the trace tells 5 from "5".
    world.prefs().setObserver([&world](const std::string& key, const PrefValue& v) {
        nlohmann::json value = std::holds_alternative<int>(v)
                                   ? nlohmann::json(std::get<int>(v))
                                   : nlohmann::json(std::get<std::string>(v));
        world.trace().emit("pref", {{"key", key}, {"value", value}});
    });
    return true;
}

void startScenes(World& world, std::optional<int> level) {
    world.loadSceneNow(0);
    // Scene 0 sets up what persists; the chosen level follows on the next frame.
    if (level) world.loadScene(*level);
}

// --- gestures ---

void Gestures::frames(int n) {
    // A step_ callback replaces the whole frame, draw list included, so it has to advance the
    // world itself.
    for (int i = 0; i < n; ++i) {
        if (step_) {
            step_();
            continue;
        }
        world_.frame(kFrameTime);
        (void)world_.drawList();  // headless runs build what would be drawn, as a window would
    }
}

int Gestures::framesFor(double seconds) {
    const double frames = std::ceil(seconds / kFrameTime - 1e-6);
    // Converting a double beyond int is undefined; scripts refuse such times, callers in code
    // get the most an int counts.
    if (!(frames > 0)) return 0;
    return frames >= static_cast<double>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(frames);
}

void Gestures::tap(Vec2 at) {
    hold(at, 0);
}

// Keeps the finger down for at least one frame and runs one more for the release, so a hold of 0
// seconds, which is a tap, takes two frames.
void Gestures::hold(Vec2 at, double seconds) {
    Input& in = world_.input();
    in.feedDown(0, at);
    frames(std::max(1, framesFor(seconds)));
    in.feedUp(0);
    frames(1);
}

// Moves in equal steps along a straight line and takes steps + 2 frames in all. With 4 steps from
// x 100 to 300 the moves go to 150, 200, 250 and 300.
void Gestures::drag(int id, Vec2 from, Vec2 to, double seconds) {
    Input& in = world_.input();
    in.feedDown(id, from);
    const int steps = std::max(1, framesFor(seconds));
    for (int i = 1; i <= steps; ++i) {
        // Running the frame before the move lets the press be seen at its starting point; each
        // move is picked up by the frame after it.
        frames(1);
        const float k = static_cast<float>(i) / static_cast<float>(steps);
        in.feedMove(id, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
    }
    // The last move gets a frame of its own. Queued together with the Up, it would show only as
    // Ended, not as Moved.
    frames(1);
    in.feedUp(id);
    frames(1);
}

// Fingers 0 and 1 sit at opposite ends of a line through centre while their distance goes from d1
// to d2. With d1 = 100 at 0 degrees around x 200, finger 0 starts at x 150 and finger 1 at 250; at
// 90 degrees finger 1 is the upper one. Frames and moves alternate as in drag.
void Gestures::pinch(Vec2 centre, double d1, double d2, double seconds, double degrees) {
    Input& in = world_.input();
    const double rad = degrees * 3.14159265358979323846 / 180.0;
    // Screen y grows downwards, so counter-clockwise as seen means a negative y step.
    const Vec2 dir{static_cast<float>(std::cos(rad)), static_cast<float>(-std::sin(rad))};
    auto place = [&](double gap) {
        const float half = static_cast<float>(gap / 2);
        in.feedMove(0, {centre.x - dir.x * half, centre.y - dir.y * half});
        in.feedMove(1, {centre.x + dir.x * half, centre.y + dir.y * half});
    };
    const float half = static_cast<float>(d1 / 2);
    in.feedDown(0, {centre.x - dir.x * half, centre.y - dir.y * half});
    in.feedDown(1, {centre.x + dir.x * half, centre.y + dir.y * half});
    const int steps = std::max(1, framesFor(seconds));
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        place(d1 + (d2 - d1) * static_cast<double>(i) / steps);
    }
    frames(1);
    in.feedUp(0);
    in.feedUp(1);
    frames(1);
}

// Picks the point to press: the middle of the rect if there is one, else the collider's offset,
// else the bare position. On failure why holds the reason and screen is left unchanged.
bool Gestures::centreOf(World& world, const std::string& name, Vec2& screen, std::string& why) {
    Object* o = world.findAny(name);
    if (!o) {
        why = "no object \"" + name + "\"";
        return false;
    }
    if (!o->activeInHierarchy()) {
        why = "\"" + name + "\" is not active";
        return false;
    }
    Vec2 at;
    if (o->rect()) {
        const RectShape& r = *o->rect();
        Vec2 lo = r.min(), hi = r.max();
        at = o->transformPoint({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2});
    } else if (auto* col = o->get<Collider>()) {
        at = o->transformPoint(col->offset);
    } else {
        at = o->position().xy();
    }
    screen = world.camera().worldToScreen(at);
    return true;
}

// --- the runner ---

using script::Command;
using script::Op;

// Gives the message of a log event whose level is anything but "info", a missing level included.
std::optional<std::string> warningIn(const std::string& line) {
    // This text search spares parsing other events and relies on the trace writing no space after
    // the colon. The check after parsing confirms that "ev" is a top-level key.
    if (line.find("\"ev\":\"log\"") == std::string::npos) return std::nullopt;
    auto json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded() || json.value("ev", "") != "log") return std::nullopt;
    if (json.value("level", "") == "info") return std::nullopt;
    return json.value("message", "");
}

// Lines emitted before construction are not collected. The sink captures this, so the runner must
// stay alive and in place as long as the trace can emit.
ScriptRunner::ScriptRunner(World& world, const script::Script& script)
    : world_(world), script_(script), gestures_(world) {
    world_.trace().addSink([this](const std::string& line) {
        events_.push_back(line);
        if (auto message = warningIn(line)) warnings_.push_back({std::move(*message), false});
    });
    // Gathered up front so that a warning may come before the script reaches the line expecting
    // it. The pointers lead into script_.commands, which must not change from here on;
    // expectedSeen_ uses the same indices.
    for (const Command& c : script_.commands)
        if (c.op == Op::ExpectWarning) expectedWarnings_.push_back(&c);
    expectedSeen_.assign(expectedWarnings_.size(), false);
}

// Takes the PrefSet commands from the whole script, so even one near the end holds from the start.
void ScriptRunner::applyPrefs(World& world, const script::Script& script) {
    for (const Command& c : script.commands) {
        if (c.op != Op::PrefSet) continue;
        if (c.value == Command::Value::Int)
            world.prefs().setInt(c.name, c.count);
        else
            world.prefs().setString(c.name, c.text);
    }
}

// Stops at the first failure and returns 1. Checking warnings after each command ties an
// unexpected one to the command during which it came.
int ScriptRunner::run() {
    for (const Command& c : script_.commands)
        if (!execute(c) || !checkWarnings(c)) return 1;
    return checkExpectedWarnings() ? 0 : 1;
}

// Judges each warning once. The inner loop goes on after a match because one warning may satisfy
// several expectations.
bool ScriptRunner::checkWarnings(const Command& c) {
    for (Warning& w : warnings_) {
        if (w.checked) continue;
        w.checked = true;
        bool expected = false;
        for (std::size_t i = 0; i < expectedWarnings_.size(); ++i) {
            if (w.message.find(expectedWarnings_[i]->name) == std::string::npos) continue;
            expectedSeen_[i] = true;
            expected = true;
        }
        if (!expected) {
            return fail(c, "the game logged a warning: \"" + w.message +
                               "\" (if the script means it, say expect warning \"...\")");
        }
    }
    return true;
}

// Has to wait for the end of the script, since the last command may still bring the warning. The
// failure points at the line of the first unmet expectation.
bool ScriptRunner::checkExpectedWarnings() {
    for (std::size_t i = 0; i < expectedWarnings_.size(); ++i) {
        if (!expectedSeen_[i])
            return fail(*expectedWarnings_[i], "expected a warning containing \"" +
                                                   expectedWarnings_[i]->name +
                                                   "\"; none came by the end of the script");
    }
    return true;
}

// The constant false lets callers write "return fail(...)". Escaping covers the whole message,
// since object names and game text are part of it.
bool ScriptRunner::fail(const Command& c, const std::string& message) {
    failure_ = script::escapeControls(script_.file + ":" + std::to_string(c.line) + ": " + message);
    return false;
}

// Without a name, x and y are the screen position itself; with one they are an offset from the
// object's centre, so (10, -5) from a centre at (200, 300) gives (210, 295).
bool ScriptRunner::point(const Command& c, const script::Point& p, Vec2& screen) {
    if (p.name.empty()) {
        screen = {static_cast<float>(p.x), static_cast<float>(p.y)};
        return true;
    }
    std::string why;
    if (!Gestures::centreOf(world_, p.name, screen, why))
        return fail(c, std::string(script::commandName(c.op)) + ": " + why);
    screen.x += static_cast<float>(p.x);
    screen.y += static_cast<float>(p.y);
    return true;
}

namespace {
std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

// An InputField wins over a Text on the same object. With neither, the result is empty, and
// expecting an empty text passes.
std::string shownText(Object& o) {
    if (auto* f = o.get<InputField>()) return f->text;
    if (auto* t = o.get<Text>()) return t->text;
    return {};
}
}  // namespace

// Returns false with failure_ set when a command fails. Down, Move and Up only queue input, which
// waits until a later command runs frames; the gesture commands run their own.
bool ScriptRunner::execute(const Command& c) {
    Input& in = world_.input();
    switch (c.op) {
        case Op::PrefSet:
            return true;  // applied before the first frame
        case Op::Frames:
            gestures_.frames(c.count);
            return true;
        case Op::Wait:
            gestures_.frames(Gestures::framesFor(c.x));
            return true;
        case Op::Down:
        case Op::Move: {
            Vec2 p;
            if (!point(c, c.at, p)) return false;
            if (c.op == Op::Down)
                in.feedDown(c.id, p);
            else
                in.feedMove(c.id, p);
            return true;
        }
        case Op::Up:
            in.feedUp(c.id);
            return true;
        case Op::Tap: {
            Vec2 p;
            if (!point(c, c.at, p)) return false;
            gestures_.tap(p);
            return true;
        }
        case Op::Click:
        case Op::Hold: {
            Vec2 p;
            if (!point(c, {c.name}, p)) return false;
            gestures_.hold(p, c.op == Op::Hold ? c.x : 0);
            return true;
        }
        // Taps only the first usable name in list order. The reason for each skipped name is
        // dropped, as the final message lists them all.
        case Op::ClickAny: {
            for (const std::string& name : c.names) {
                Vec2 p;
                std::string why;
                if (!Gestures::centreOf(world_, name, p, why)) continue;
                gestures_.tap(p);
                return true;
            }
            std::string list;
            for (const std::string& name : c.names)
                list += (list.empty() ? "" : ", ") + inQuotes(name);
            return fail(c, "click-any: none of " + list + " is active");
        }
        case Op::Drag: {
            // Both ends are resolved before any frame runs, so the drag does not follow an object
            // that moves meanwhile.
            Vec2 from, to;
            if (!point(c, c.at, from) || !point(c, c.to, to)) return false;
            gestures_.drag(c.id, from, to, c.x);
            return true;
        }
        case Op::Pinch: {
            Vec2 centre;
            if (!point(c, c.at, centre)) return false;
            gestures_.pinch(centre, c.d1, c.d2, c.x, c.degrees);
            return true;
        }
        case Op::Accel:
            in.feedAcceleration(
                {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z)});
            return true;
        case Op::Type:
            in.feedText(c.name);
            return true;
        case Op::Key:
            in.feedKey(c.name == "Backspace" ? Input::Key::Backspace
                       : c.name == "Return"  ? Input::Key::Return
                                             : Input::Key::Escape);
            return true;
        case Op::ClearEvents:
            // Earlier lines are kept; only the index where event searches start moves forward.
            eventsFrom_ = events_.size();
            return true;
        case Op::ExpectScene:
            if (world_.sceneIndex() != c.count)
                return fail(c, "expected scene " + std::to_string(c.count) + ", but scene " +
                                   std::to_string(world_.sceneIndex()) + " is loaded");
            return true;
        case Op::ExpectActive: {
            Object* o = world_.findAny(c.name);
            if (!o)
                return fail(c, "expected " + inQuotes(c.name) +
                                   " to be active, but there is no such object");
            if (!o->activeInHierarchy())
                return fail(c, "expected " + inQuotes(c.name) +
                                   " to be active, but it is inactive" +
                                   (o->activeSelf() ? " (a parent is inactive)" : ""));
            return true;
        }
        case Op::ExpectInactive: {
            // A missing object passes as inactive.
            Object* o = world_.findAny(c.name);
            if (o && o->activeInHierarchy())
                return fail(c,
                            "expected " + inQuotes(c.name) + " to be inactive, but it is active");
            return true;
        }
        case Op::ExpectText: {
            Object* o = world_.findAny(c.name);
            if (!o)
                return fail(
                    c, "expected text on " + inQuotes(c.name) + ", but there is no such object");
            std::string shown = shownText(*o);
            if (shown != c.text)
                return fail(c, "expected " + inQuotes(c.name) + " to show " + inQuotes(c.text) +
                                   ", but it shows " + inQuotes(shown));
            return true;
        }
        case Op::ExpectPref: {
            PrefStore& p = world_.prefs();
            const auto& all = p.all();
            auto it = all.find(c.name);
            // Both sides are compared as text. Strings carry quotes, so the int 5 does not match
            // the string "5", and a string reading absent is not mistaken for a missing pref.
            std::string actual = it == all.end() ? "absent"
                                 : std::holds_alternative<int>(it->second)
                                     ? std::to_string(std::get<int>(it->second))
                                     : inQuotes(std::get<std::string>(it->second));
            std::string wanted = c.value == Command::Value::Absent ? "absent"
                                 : c.value == Command::Value::Int  ? std::to_string(c.count)
                                                                   : inQuotes(c.text);
            if (actual != wanted)
                return fail(c,
                            "expected pref " + c.name + " = " + wanted + ", but it is " + actual);
            return true;
        }
        case Op::ExpectWarning:
            return true;  // checked as warnings come, and at the end
        case Op::ExpectEvent:
        case Op::ExpectNoEvent: {
            bool seen = false;
            for (std::size_t i = eventsFrom_; i < events_.size() && !seen; ++i)
                seen = events_[i].find(c.name) != std::string::npos;
            if (c.op == Op::ExpectEvent && !seen)
                return fail(c, "expected an event containing " + inQuotes(c.name) +
                                   " since the last clear-events; none came");
            if (c.op == Op::ExpectNoEvent && seen)
                return fail(c,
                            "expected no event containing " + inQuotes(c.name) + ", but one came");
            return true;
        }
    }
    return fail(c, "unknown command");
}

}  // namespace eng
