#pragma once
// Random play for robustness runs (`trickery --headless --monkey SECONDS --seed N`): taps,
// holds, drags, two-finger spreads and pinches, shakes, tilts, typed text, the back key and
// presses of named buttons, at the headless runner's fixed step. After every frame it checks
// that nothing was logged as a warning or error, that no exception escaped, and the game's own
// invariants. The engine knows no game names: the game supplies the buttons and invariants.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless.h"
#include "engine/math.h"

namespace eng {

class World;
class Object;

/// What a monkey run presses and checks, supplied by the game.
class MonkeyRules {
  public:
    virtual ~MonkeyRules() = default;
    /// Objects (names or paths) worth pressing whenever they are active.
    virtual std::vector<std::string> buttons() const { return {}; }
    /// Pairs of buttons pressed together, one finger each, in the same frame.
    virtual std::vector<std::pair<std::string, std::string>> buttonPairs() const { return {}; }
    /// Moves a random finger seldom finds (a level's solution, say), taken now and then by name.
    virtual std::vector<std::string> shortcuts() const { return {}; }
    virtual void takeShortcut(World& /*world*/, const std::string& /*name*/) {}
    /// Every trace line, as it is emitted.
    virtual void observe(World& /*world*/, const std::string& /*traceLine*/) {}
    /// After every frame: empty while every invariant holds, else what broke.
    virtual std::string check(World& world) = 0;
};

class Monkey {
  public:
    /// Listens to the world's trace from now on; the world must hold its first scene before run().
    Monkey(World& world, MonkeyRules& rules, std::uint32_t seed);
    /// Plays random input for `seconds` of game time. 0 when every check held, else 1 with
    /// failure() = "seed N, step K (frame F, ACTION): what broke".
    int run(double seconds);
    const std::string& failure() const { return failure_; }
    /// Actions started so far (the step a failure names).
    long steps() const { return step_; }
    /// A warning from outside the world's log (e.g. the preference store's); it fails the run
    /// at the next frame.
    void addWarning(const std::string& message) { warnings_.push_back(message); }

  private:
    struct Stop {};  // thrown from inside a gesture when a check fails
    void frame();
    void act();
    void broken(const std::string& message);
    /// Active objects a finger could hit (a rectangle or a collider) whose centre is on screen.
    std::vector<Object*> touchable();
    Vec2 somewhere();
    Vec2 onSomething();
    double uniform(double lo, double hi);
    int below(int n);

    World& world_;
    MonkeyRules& rules_;
    std::uint32_t seed_;
    std::mt19937 rng_;
    Gestures fingers_;
    std::vector<std::string> warnings_;
    std::string action_ = "start";
    std::string failure_;
    long step_ = 0;
    std::uint64_t frames_ = 0;
    bool stopped_ = false;
};

}  // namespace eng
