#pragma once
// A level test on the real scene: assets/scenes/levelNN.json with the shell and the persistent
// objects, started exactly as a headless run starts it (intro first, then the level), and driven
// by object name with the input scripts' own gestures at their fixed 1/60 s step.
//
//     LevelScene s(14);
//     s.spread("Pipes", 300, 80, 0.3);   // two fingers on the pipes' centre, pinched in
//     s.wait(2);
//     EXPECT_TRUE(s.won());
//
// A missing object fails the test at once with its name; a warning the game logs fails it at the
// end unless expectWarning() names it, as a play-through would.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/world.h"

namespace leveltest {

/// Thrown (after the test is marked failed) when a named object or component is not there.
struct MissingObject : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LevelScene {
  public:
    using Pref = std::pair<std::string, eng::PrefValue>;

    /// Loads level `level` (1-60); `prefs` are written before the intro starts, as a script's
    /// `pref set` lines are. `seed` fixes randomness (the headless runner's default is 1).
    explicit LevelScene(int level, std::initializer_list<Pref> prefs = {}, unsigned seed = 1);
    ~LevelScene();
    LevelScene(const LevelScene&) = delete;
    LevelScene& operator=(const LevelScene&) = delete;

    eng::World& world() { return *world_; }
    int level() const { return level_; }

    // --- finding things (by name or path "A/B", inactive ones included) ---
    eng::Object& obj(const std::string& name);
    /// True when the object exists and is active in the hierarchy.
    bool active(const std::string& name);
    template <class T>
    T& script(const std::string& name) {
        T* t = obj(name).get<T>();
        if (!t) missing("\"" + name + "\" carries no such component");
        return *t;
    }
    /// The screen centre of the active object `name` (as a script's click finds it).
    eng::Vec2 at(const std::string& name);

    // --- gestures (each ends with its fingers up and one frame for the release) ---
    void tap(const std::string& name);
    void tap(eng::Vec2 screen);
    void hold(const std::string& name, double seconds);
    /// Finger 0 from the centre of `name` to the centre of `to` (or a screen point).
    void drag(const std::string& name, const std::string& to, double seconds);
    void drag(const std::string& name, eng::Vec2 to, double seconds);
    void drag(eng::Vec2 from, eng::Vec2 to, double seconds);
    /// Two fingers `d1` pixels apart about the centre of `name`, moved to `d2` apart (see
    /// eng::Gestures::pinch). spread() and pinch() are the same gesture, named for the reader.
    void spread(const std::string& name, double d1, double d2, double seconds, double deg = 0);
    void pinch(const std::string& name, double d1, double d2, double seconds, double deg = 0) {
        spread(name, d1, d2, seconds, deg);
    }
    /// The same about a screen point.
    void spread(eng::Vec2 centre, double d1, double d2, double seconds, double deg = 0);
    void pinch(eng::Vec2 centre, double d1, double d2, double seconds, double deg = 0) {
        spread(centre, d1, d2, seconds, deg);
    }
    /// Taps whichever next-level button the win panel shows ("NextLevel1" or "NextLevel2", at
    /// random) and lets the next scene load.
    void nextLevel();
    // Single fingers in screen pixels, for gestures the above do not cover.
    void down(int id, eng::Vec2 screen);
    void move(int id, eng::Vec2 screen);
    void up(int id);

    // --- time ---
    void frames(int n = 1);
    void wait(double seconds);

    // --- the level's state ---
    /// The win panel shows and the in-level panel is gone.
    bool won();
    /// The success marker "OK" shows.
    bool marker();
    /// Some trace line so far contains `part`.
    bool traced(const std::string& part) const;
    /// The run expects a warning containing `part` (the test fails if none comes).
    void expectWarning(const std::string& part) { expected_.push_back({part, false}); }

  private:
    [[noreturn]] void missing(const std::string& what);

    int level_;
    eng::PrefStore prefs_;
    eng::HeadlessDevice device_{"English"};
    eng::HeadlessMixer mixer_;
    // What the world's trace sink writes to outlives the world.
    std::vector<std::string> trace_;
    std::vector<std::string> warnings_;
    struct Expected {
        std::string part;
        bool seen;
    };
    std::vector<Expected> expected_;
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<eng::Gestures> gestures_;
};

}  // namespace leveltest
