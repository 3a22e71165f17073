/*
 * Plays the game at random: run() keeps calling act(), which picks one weighted action and
 * performs it with simulated fingers, keys or acceleration. Gestures advance time through the
 * callback set in the constructor, so their frames pass through frame(), which looks for
 * exceptions, logged warnings and broken rules. The first problem goes to broken(), which records
 * it and sets stopped_; the loop then ends after the current action.
 */
#include "engine/monkey.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/world.h"

namespace eng {

namespace {
// What the monkey types: Latin and Cyrillic letters, digits, a space and a few signs.
const char* const kWords[] = {"a",  "Z",  "7",  "0", "42", " ",          "-",
                              "ok", "Да", "ёж", "!", "?",  "1234567890", "🙂"};
}  // namespace

Monkey::Monkey(World& world, MonkeyRules& rules, std::uint32_t seed)
    : world_(world), rules_(rules), seed_(seed), rng_(seed), fingers_(world) {
    // The sink only stores a warning; frame() turns it into a failure once the world's frame has
    // returned.
    world_.trace().addSink([this](const std::string& line) {
        if (auto message = warningIn(line)) warnings_.push_back(*message);
        rules_.observe(world_, line);
    });
    fingers_.setFrameStep([this] { frame(); });
}

double Monkey::uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng_);
}

int Monkey::below(int n) {
    // With n of 1 or less the answer is 0 and no random number is drawn; a distribution whose
    // upper bound lies below its lower one would be undefined.
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_);
}

void Monkey::broken(const std::string& message) {
    if (stopped_) return;
    stopped_ = true;
    failure_ = "seed " + std::to_string(seed_) + ", step " + std::to_string(step_) + " (frame " +
               std::to_string(frames_) + ", " + action_ + "): " + message;
}

void Monkey::frame() {
    if (stopped_) return;  // the gesture in progress runs out without frames
    ++frames_;             // the frame a failure names is the one that broke
    try {
        world_.frame(Gestures::kFrameTime);
        (void)world_.drawList();
    } catch (const std::exception& e) {
        return broken(std::string("an exception escaped the frame: ") + e.what());
    } catch (...) {
        return broken("an exception escaped the frame");
    }
    // The list also holds warnings logged between two frames, such as during a shortcut, so those
    // fail at the next frame.
    if (!warnings_.empty()) return broken("the game logged \"" + warnings_.front() + "\"");
    if (std::string why = rules_.check(world_); !why.empty()) broken(why);
}

std::vector<Object*> Monkey::touchable() {
    std::vector<Object*> out;
    world_.forEachObject([&](Object& o) {
        // A target needs a rect or a collider; one whose centre can't be found or lies off the
        // screen is left out below.
        if (!o.activeInHierarchy() || (!o.rect() && !o.get<Collider>())) return;
        Vec2 at;
        std::string why;
        if (!Gestures::centreOf(world_, o.name(), at, why)) return;
        if (at.x < 0 || at.y < 0 || at.x > kScreenWidth || at.y > kScreenHeight) return;
        out.push_back(&o);
    });
    return out;
}

Vec2 Monkey::somewhere() {
    return {static_cast<float>(uniform(0, kScreenWidth)),
            static_cast<float>(uniform(0, kScreenHeight))};
}

Vec2 Monkey::onSomething() {
    std::vector<Object*> objects = touchable();
    if (objects.empty()) return somewhere();
    Vec2 at;
    std::string why;
    // touchable() has just resolved this name and no frame has run since, so the result is not
    // checked again.
    Gestures::centreOf(world_, objects[below(static_cast<int>(objects.size()))]->name(), at, why);
    // The offset can miss a small object or leave the screen: a centre at x = 5 can give x = -15.
    return {at.x + static_cast<float>(uniform(-20, 20)),
            at.y + static_cast<float>(uniform(-20, 20))};
}

void Monkey::act() {
    Input& in = world_.input();
    // The bounds below are cumulative, so each range is a percentage: 0 to 17 is an 18% tap, 65 to
    // 84 a 20% button press.
    const int pick = below(100);
    if (pick < 18) {
        action_ = "tap";
        fingers_.tap(below(3) ? onSomething() : somewhere());
    } else if (pick < 26) {
        action_ = "hold";
        fingers_.hold(onSomething(), uniform(0.1, 2.0));
    } else if (pick < 40) {
        action_ = "drag";
        Vec2 from = onSomething(), to = below(2) ? onSomething() : somewhere();
        fingers_.drag(below(4) ? 0 : 1, from, to, uniform(0.05, 1.2));
    } else if (pick < 47) {
        action_ = "spread or pinch";
        double a = uniform(20, 500), b = uniform(20, 900);
        fingers_.pinch(onSomething(), a, b, uniform(0.1, 1.0), uniform(0, 180));
    } else if (pick < 50) {
        action_ = "two-finger tap";
        in.feedDown(0, onSomething());
        in.feedDown(1, onSomething());
        // Both fingers go down before this frame runs, so the world meets them together; the frame
        // after the release does the same for the lift.
        fingers_.frames(1);
        in.feedUp(0);
        in.feedUp(1);
        fingers_.frames(1);
    } else if (pick < 54) {
        action_ = "shake";
        const int n = 4 + below(12);
        for (int i = 0; i < n; ++i) {
            const float s = i % 2 ? -1.0f : 1.0f;
            in.feedAcceleration({s * static_cast<float>(uniform(1.5, 4)),
                                 s * static_cast<float>(uniform(0, 3)), -1});
            fingers_.frames(1 + below(3));
        }
        in.feedAcceleration({0, 0, -1});
        fingers_.frames(1);
    } else if (pick < 58) {
        action_ = "tilt";
        const double angle = uniform(0, 2 * 3.14159265358979), lean = uniform(0.2, 1.0);
        const float x = static_cast<float>(std::cos(angle) * lean);
        const float y = static_cast<float>(std::sin(angle) * lean);
        // z is chosen so that the vector has length 1, like gravity at rest: a lean of 0.6 gives z
        // = -0.8. The max() keeps rounding from putting a negative number under the root.
        in.feedAcceleration({x, y, -static_cast<float>(std::sqrt(std::max(0.0, 1 - lean * lean)))});
        fingers_.frames(5 + below(90));
        // Half the time no level reading follows, so the tilt is still the last one fed when the
        // next action begins.
        if (below(2)) in.feedAcceleration({0, 0, -1});
    } else if (pick < 63) {
        action_ = "typing";
        const int n = 1 + below(6);
        for (int i = 0; i < n; ++i) {
            const int k = below(10);
            if (k == 0)
                in.feedKey(Input::Key::Backspace);
            else if (k == 1)
                in.feedKey(Input::Key::Return);
            else
                in.feedText(kWords[below(static_cast<int>(std::size(kWords)))]);
            fingers_.frames(1);
        }
    } else if (pick < 65) {
        action_ = "back key";
        in.feedKey(Input::Key::Escape);
        fingers_.frames(2);
    } else if (pick < 85) {
        std::vector<Vec2> active;
        std::vector<std::string> names;
        for (const std::string& name : rules_.buttons()) {
            Vec2 at;
            std::string why;
            // Names that yield no position are skipped; active and names grow together, so an
            // index means the same button in both.
            if (Gestures::centreOf(world_, name, at, why)) {
                active.push_back(at);
                names.push_back(name);
            }
        }
        if (active.empty()) {
            action_ = "wait";
            fingers_.frames(10);
            return;
        }
        const int i = below(static_cast<int>(active.size()));
        action_ = "press \"" + names[i] + "\"";
        fingers_.tap(active[i]);
    } else if (pick < 89) {
        std::vector<std::pair<Vec2, Vec2>> both;
        std::vector<std::string> names;
        for (const auto& [a, b] : rules_.buttonPairs()) {
            Vec2 pa, pb;
            std::string why;
            if (Gestures::centreOf(world_, a, pa, why) && Gestures::centreOf(world_, b, pb, why)) {
                both.push_back({pa, pb});
                names.push_back("\"" + a + "\" and \"" + b + "\"");
            }
        }
        if (both.empty()) {
            action_ = "wait";
            fingers_.frames(10);
            return;
        }
        const int i = below(static_cast<int>(both.size()));
        action_ = "press " + names[i] + " together";
        in.feedDown(0, both[i].first);
        in.feedDown(1, both[i].second);
        fingers_.frames(1);
        in.feedUp(0);
        in.feedUp(1);
        fingers_.frames(1);
    } else if (pick < 91) {
        const std::vector<std::string> names = rules_.shortcuts();
        if (names.empty()) return fingers_.frames(10);
        const std::string& name = names[below(static_cast<int>(names.size()))];
        action_ = "shortcut \"" + name + "\"";
        // This runs outside frame(), so an exception from it is caught in run().
        rules_.takeShortcut(world_, name);
        fingers_.frames(1);
    } else {
        action_ = "wait";
        fingers_.frames(1 + below(150));
    }
}

int Monkey::run(double seconds) {
    // Rounds up to whole frames; the 1e-6 absorbs division error, so a quotient of 60.0000001
    // gives 60, not 61. The clamp keeps the cast to an unsigned count in range.
    const double wanted = std::ceil(std::clamp(seconds, 0.0, 1e7) / Gestures::kFrameTime - 1e-6);
    const std::uint64_t end = frames_ + static_cast<std::uint64_t>(wanted);
    action_ = "start";
    // One frame runs before any action, as step 0 and even for zero seconds. The limit below is
    // checked between actions, so the last one may run past it.
    fingers_.frames(1);
    while (!stopped_ && frames_ < end) {
        ++step_;
        try {
            act();
        } catch (const std::exception& e) {
            broken(std::string("an exception escaped: ") + e.what());
        } catch (...) {
            broken("an exception escaped");
        }
    }
    return stopped_ ? 1 : 0;
}

}  // namespace eng
