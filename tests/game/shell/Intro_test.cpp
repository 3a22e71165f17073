/*
 * Runs the intro, scene 0, in a simulated world and checks which level it opens and when, which
 * objects outlive scene loads and what the device is told about orientation. Tests with a world
 * build a fresh MapWorld and advance its time in frames of a sixtieth of a second, so no case
 * inherits another's preferences. Outcomes are read from the scene index, from live objects, from
 * trace lines or from a recording device.
 */
#include "shell/Intro.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LevelMapTestWorld.h"
#include "engine/audio.h"
#include "shell/OrientationSetterOrientationSetter.h"
#include "shell/dontDestroyGuard.h"

namespace {

using shelltest::MapWorld;

// Each name match adds 1, so a duplicate shows up as 2, which a lookup by name returning a single
// object would hide.
int countNamed(MapWorld& m, const std::string& name) {
    int n = 0;
    m.w().forEachObject([&](eng::Object& o) { n += o.name() == name; });
    return n;
}

struct StartCase {
    std::optional<int> maxLevel;  // nullopt: never recorded
    int scene;
};

TEST(Intro, WaitsFourSecondsThenOpensTheFirstUnsolvedLevel) {
    // A recorded level from 0 to 59 opens the one after it, so 17 gives 18. 60 has no next level
    // and -1 would give 0, the intro itself; both fall back to 1, as do values further out.
    const StartCase cases[] = {{std::nullopt, 1}, {0, 1},  {17, 18}, {59, 60},
                               {60, 1},           {75, 1}, {-3, 1},  {-1, 1}};
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.maxLevel ? std::to_string(*c.maxLevel) : "absent");
        MapWorld m;
        if (c.maxLevel) m.prefs.setInt("MaxLevel", *c.maxLevel);
        ASSERT_TRUE(m.w().loadSceneNow(0));
        // 3.9 s is 234 frames, just short of the four-second wait; the 12 frames added below bring
        // the total to 4.1 s.
        m.seconds(3.9);
        EXPECT_EQ(m.w().sceneIndex(), 0);
        m.seconds(0.2);
        EXPECT_EQ(m.w().sceneIndex(), c.scene);
    }
}

TEST(Intro, FirstSceneRule) {
    EXPECT_EQ(trickery::Intro::firstScene(false, 0), 1);
    EXPECT_EQ(trickery::Intro::firstScene(true, 0), 1);
    EXPECT_EQ(trickery::Intro::firstScene(true, 59), 60);
    EXPECT_EQ(trickery::Intro::firstScene(true, 60), 1);
    EXPECT_EQ(trickery::Intro::firstScene(true, -3), 1);
}

TEST(Intro, FrozenWhileTimeStands) {
    MapWorld m;
    ASSERT_TRUE(m.w().loadSceneNow(0));
    // Ten seconds of frames at scale 0 must add nothing to the wait, so the full four seconds are
    // still due once the scale is 1 again.
    m.w().setTimeScale(0);
    m.seconds(10);
    EXPECT_EQ(m.w().sceneIndex(), 0);
    m.w().setTimeScale(1);
    m.seconds(4.1);
    EXPECT_EQ(m.w().sceneIndex(), 1);
}

TEST(Intro, ManagersAndMusicLiveThroughEveryLoad) {
    MapWorld m;
    ASSERT_TRUE(m.w().loadSceneNow(0));
    // The references are tested again after the loads, where a destroyed object would make them
    // false; the name counts further down rule out copies.
    eng::ObjectRef managers(m.any("BaseManagers"));
    eng::ObjectRef audio(m.any("Audio"));
    ASSERT_TRUE(managers);
    ASSERT_TRUE(audio);
    m.seconds(4.1);
    ASSERT_EQ(m.w().sceneIndex(), 1);
    const int musicStarts = m.count("\"clip\":\"music\"");
    EXPECT_GE(musicStarts, 1);
    // Scene 7 appears twice so that reloading the scene already open is covered too.
    for (int scene : {2, 7, 7, 60}) {
        ASSERT_TRUE(m.w().loadSceneNow(scene));
        m.frames(2);
    }
    EXPECT_TRUE(managers);
    EXPECT_TRUE(audio);
    EXPECT_EQ(countNamed(m, "Audio"), 1);
    EXPECT_EQ(countNamed(m, "BaseManagers"), 1);
    EXPECT_EQ(m.count("\"clip\":\"music\""), musicStarts) << "the music never restarts";
}

TEST(Intro, LevelOptionLoadsTheLevelOnTheNextFrame) {
    // What the command line's --level does: the intro sets up, the level follows.
    MapWorld m;
    ASSERT_TRUE(m.w().loadSceneNow(0));
    // Unlike loadSceneNow, this request takes effect during the next frame, so the intro's objects
    // already exist when level 7 replaces it.
    m.w().loadScene(7);
    m.frames(1);
    EXPECT_EQ(m.w().sceneIndex(), 7);
    EXPECT_NE(m.any("BaseManagers"), nullptr);
    EXPECT_NE(m.any("Audio"), nullptr);
    // Five seconds is past the four-second wait, and with no recorded level a surviving timer
    // would have opened scene 1.
    m.seconds(5);
    EXPECT_EQ(m.w().sceneIndex(), 7) << "the intro's own timer died with it";
}

TEST(DontDestroyGuard, ASecondMusicObjectRemovesItself) {
    MapWorld m;
    ASSERT_TRUE(m.w().loadSceneNow(0));
    m.frames(1);
    eng::ObjectRef first(m.any("Audio"));
    const int musicStarts = m.count("\"clip\":\"music\"");
    ASSERT_TRUE(m.w().loadSceneNow(0));  // a scene that brings its own music object
    m.frames(2);
    EXPECT_EQ(countNamed(m, "Audio"), 1);
    EXPECT_TRUE(first) << "the earlier music object survives";
    EXPECT_EQ(m.count("\"clip\":\"music\""), musicStarts);
    // The managers have no such guard: they belong only in a scene loaded once per run.
    EXPECT_EQ(countNamed(m, "BaseManagers"), 2);
}

// The flag stays up at 99, after 33 frames, and drops at 102, one frame later; from then on the
// priority no longer changes.
TEST(DontDestroyGuard, PriorityRampsUpByThreeAFrame) {
    MapWorld m;
    ASSERT_TRUE(m.w().loadSceneNow(0));
    auto* music = m.any("Audio")->get<trickery::dontDestroy>();
    auto* source = m.any("Audio")->get<eng::AudioSource>();
    m.frames(1);
    EXPECT_TRUE(music->IsValume);
    EXPECT_EQ(source->priority, 3);
    m.frames(32);
    EXPECT_EQ(source->priority, 99);
    EXPECT_TRUE(music->IsValume);
    m.frames(1);
    EXPECT_EQ(source->priority, 102);
    EXPECT_FALSE(music->IsValume);
    m.frames(10);
    EXPECT_EQ(source->priority, 102);
}

// Records device calls as text in the order they arrive, so one vector comparison checks both
// their arguments and their sequence.
class RecordingDevice : public eng::Device {
  public:
    std::vector<std::string> calls;
    void setOrientation(eng::Orientation o) override {
        calls.push_back(o == eng::Orientation::AutoRotation ? "auto"
                        : o == eng::Orientation::Portrait   ? "portrait"
                                                            : "landscape-left");
    }
    void setAutoRotation(bool portrait, bool upsideDown, bool left, bool right) override {
        // A bool indexes the literal "01", giving one digit per permission: portrait and upside
        // down allowed, both landscapes refused, reads "allow 1100".
        calls.push_back(std::string("allow ") + "01"[portrait] + "01"[upsideDown] + "01"[left] +
                        "01"[right]);
    }
};

TEST(OrientationSetter, SetsOrientationAndRotationPermissions) {
    using O = trickery::OrientationSetterOrientationSetter::Orientation;
    struct Case {
        O value;
        std::vector<std::string> calls;
    };
    // Portrait and Landscape first force their orientation, then permit its two directions, then
    // turn on auto rotation; the fixed values stop after the first call.
    const Case cases[] = {
        {O::Any, {"allow 1111", "auto"}},
        {O::Portrait, {"portrait", "allow 1100", "auto"}},
        {O::PortraitFixed, {"portrait"}},
        {O::Landscape, {"landscape-left", "allow 0011", "auto"}},
        {O::LandscapeFixed, {"landscape-left"}},
    };
    for (const Case& c : cases) {
        // Declared before the world, which holds a pointer to it, so that it is destroyed after
        // the world.
        RecordingDevice device;
        MapWorld m(&device);
        eng::Object* o = m.w().create("Setter");
        o->add<trickery::OrientationSetterOrientationSetter>()->ScreenOrientation = c.value;
        m.frames(1);
        EXPECT_EQ(device.calls, c.calls) << static_cast<int>(c.value);
    }
}

TEST(OrientationSetter, TheIntroKeepsThePhoneUpright) {
    RecordingDevice device;
    MapWorld m(&device);
    ASSERT_TRUE(m.w().loadSceneNow(0));
    m.frames(1);
    EXPECT_EQ(device.calls, (std::vector<std::string>{"portrait", "allow 1100", "auto"}));
}

}  // namespace
