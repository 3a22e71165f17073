#include "engine/headless.h"

#include <cmath>
#include <cstring>

#include "engine/assets.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/world.h"

namespace eng {

void HeadlessDevice::vibrate() {
    if (world_) world_->trace().emit("vibrate");
}
void HeadlessDevice::openUrl(const std::string& a) {
    if (world_) world_->trace().emit("url", {{"address", a}});
}
void HeadlessDevice::share(const std::string& t) {
    if (world_) world_->trace().emit("share", {{"text", t}});
}

double wavSeconds(const std::string& b) {
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return 0;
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
        at += 8 + size + (size & 1);
    }
    return 0;
}

double HeadlessMixer::lengthOf(const std::string& clip) {
    auto it = lengths_.find(clip);
    if (it != lengths_.end()) return it->second;
    auto bytes = world_ ? world_->assets().read("sounds/" + clip + ".wav") : std::nullopt;
    double s = bytes ? wavSeconds(*bytes) : 0;
    lengths_[clip] = s;
    return s;
}

int HeadlessMixer::startVoice(const std::string& clip, bool loop, float) {
    int id = next_++;
    voices_[id] = {(world_ ? world_->time().time : 0) + lengthOf(clip), loop};
    return id;
}

bool HeadlessMixer::voicePlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() &&
           (it->second.loop || (world_ && world_->time().time < it->second.endsAt));
}

// --- the runner ---

using script::Command;
using script::Op;

ScriptRunner::ScriptRunner(World& world, const script::Script& script)
    : world_(world), script_(script) {
    world_.trace().addSink([this](const std::string& line) { events_.push_back(line); });
}

void ScriptRunner::applyPrefs(World& world, const script::Script& script) {
    for (const Command& c : script.commands) {
        if (c.op != Op::PrefSet) continue;
        if (c.value == Command::Value::Int)
            world.prefs().setInt(c.name, c.count);
        else
            world.prefs().setString(c.name, c.text);
    }
}

int ScriptRunner::run() {
    for (const Command& c : script_.commands)
        if (!execute(c)) return 1;
    return 0;
}

void ScriptRunner::frames(int n) {
    for (int i = 0; i < n; ++i) {
        if (step_) {
            step_();
            continue;
        }
        world_.frame(kFrameTime);
        (void)world_.drawList();  // headless runs build what would be drawn, as a window would
    }
}

bool ScriptRunner::fail(const Command& c, const std::string& message) {
    failure_ = script_.file + ":" + std::to_string(c.line) + ": " + message;
    return false;
}

bool ScriptRunner::centreOf(const Command& c, Vec2& screen) {
    Object* o = world_.findAny(c.name);
    if (!o)
        return fail(c, std::string(script::commandName(c.op)) + ": no object \"" + c.name + "\"");
    if (!o->activeInHierarchy())
        return fail(c,
                    std::string(script::commandName(c.op)) + ": \"" + c.name + "\" is not active");
    Vec2 world;
    if (o->rect()) {
        const RectShape& r = *o->rect();
        Vec2 lo = r.min(), hi = r.max();
        world = o->transformPoint({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2});
    } else if (auto* col = o->get<Collider>()) {
        world = o->transformPoint(col->offset);
    } else {
        world = o->position().xy();
    }
    screen = world_.camera().worldToScreen(world);
    return true;
}

namespace {
std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

std::string shownText(Object& o) {
    if (auto* f = o.get<InputField>()) return f->text;
    if (auto* t = o.get<Text>()) return t->text;
    return {};
}
}  // namespace

bool ScriptRunner::execute(const Command& c) {
    Input& in = world_.input();
    switch (c.op) {
        case Op::PrefSet:
            return true;  // applied before the first frame
        case Op::Frames:
            frames(c.count);
            return true;
        case Op::Wait:
            frames(static_cast<int>(std::ceil(c.x / kFrameTime - 1e-6)));
            return true;
        case Op::Down:
            in.feedDown(c.id, {static_cast<float>(c.x), static_cast<float>(c.y)});
            return true;
        case Op::Move:
            in.feedMove(c.id, {static_cast<float>(c.x), static_cast<float>(c.y)});
            return true;
        case Op::Up:
            in.feedUp(c.id);
            return true;
        case Op::Tap:
            in.feedDown(0, {static_cast<float>(c.x), static_cast<float>(c.y)});
            frames(1);
            in.feedUp(0);
            frames(1);
            return true;
        case Op::Click: {
            Vec2 p;
            if (!centreOf(c, p)) return false;
            in.feedDown(0, p);
            frames(1);
            in.feedUp(0);
            frames(1);
            return true;
        }
        case Op::Hold: {
            Vec2 p;
            if (!centreOf(c, p)) return false;
            in.feedDown(0, p);
            frames(static_cast<int>(std::ceil(c.x / kFrameTime - 1e-6)));
            in.feedUp(0);
            frames(1);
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
