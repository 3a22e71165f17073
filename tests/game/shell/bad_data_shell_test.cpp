// Damaged values reaching the shell: counters at their limits, two win buttons in one frame, a
// countdown or an ad setting out of range. Each row: the input and the safe behaviour expected.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../test_platform.h"
#include "engine/headless.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/world.h"
#include "services/HouseAdPanel.h"
#include "services/HouseAds.h"
#include "services/services.h"
#include "shell/GameManager.h"
#include "shell/PrefKeys.h"

namespace trickery {
namespace {

constexpr float kFrame = 1.0f / 60;

// Notes the service calls in order. The reward callback is dropped, so "rewarded" means that an ad
// was asked for, not that it was watched to the end.
struct Recorder : Services {
    std::vector<std::string> calls;
    void showRewarded(std::function<void()>) override { calls.push_back("rewarded"); }
    void levelEnded(int n) override { calls.push_back("end " + std::to_string(n)); }
    int count(const std::string& call) const {
        // Matches whole entries, so "end 5" does not count "end 50".
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

// A level scene of the real assets with the shell.
struct Level {
    // Declared first because the world's platform is built from it; members are initialised in
    // this order and destroyed in reverse.
    eng::PrefStore prefs;
    eng::World world;
    Recorder services;

    // The preferences, the services and the random seed are all in place before the scene loads,
    // so its components start with them. For scene 5, MaxLevel begins at 4, which lets a test see
    // it rise to 5. The last frame gives the components their start.
    explicit Level(int scene, int brainX = 0, unsigned seed = 1)
        : world(gametest::quietPlatform(prefs)) {
        prefs.setInt(keys::BrainX, brainX);
        prefs.setInt(keys::MaxLevel, scene - 1);  // the levels before are solved
        installServices(&services);
        world.random().seed(seed);
        std::string error;
        world.setSceneList(eng::readSceneList(world.assets(), &error));
        EXPECT_TRUE(world.loadSceneNow(scene));
        frames(1);
    }
    // The body runs before the members are destroyed, so the installed pointer is cleared while
    // the recorder still exists.
    ~Level() { installServices(nullptr); }
    // The address of the services member is installed globally and the world is tied to prefs, so
    // a copy would point into the other object.
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    // Neither lookup is checked: the loaded scene must contain a GamePanel with a GameManager.
    GameManager& gm() { return *world.findAny("GamePanel")->get<GameManager>(); }
    // An object that is missing and one hidden by an inactive parent both give false.
    bool active(const char* name) {
        eng::Object* o = world.findAny(name);
        return o && o->activeInHierarchy();
    }
    eng::Vec2 centre(const std::string& name) {
        eng::Vec2 at;
        std::string why;
        // A failure is recorded but the test goes on, with the default point as the result.
        EXPECT_TRUE(eng::Gestures::centreOf(world, name, at, why)) << why;
        return at;
    }
};

// Signed overflow is undefined in C++, so the sum has to stop at the limit: INT_MAX - 3 plus 10
// gives INT_MAX. The last rows check that ordinary sums, and steps away from a limit, are
// unaffected.
TEST(CountersBadData, SaturateInsteadOfWrapping) {
    const struct {
        int value, delta, sum;
    } cases[] = {
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, 10, INT_MAX},
        {INT_MAX - 3, 10, INT_MAX},
        {INT_MIN, -1, INT_MIN},
        {INT_MIN + 1, -2, INT_MIN},
        {INT_MAX, -1, INT_MAX - 1},
        {INT_MIN, 1, INT_MIN + 1},
        {4, -2, 2},
        {0, 1, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(keys::saturatingAdd(c.value, c.delta), c.sum);
}

TEST(CountersBadData, TheHintBalanceAtItsLargestStaysThereAfterEveryReward) {
    const struct {
        const char* what;
        std::function<void(Level&)> reward;
    } rewards[] = {
        {"GetBrain", [](Level& l) { l.gm().GetBrain(); }},
        {"WatchVideo", [](Level& l) { l.gm().WatchVideo(); }},
        {"SetInfinityBrain", [](Level& l) { l.gm().SetInfinityBrain(); }},
        {"a late reward", [](Level& l) { GameManager::grantHint(l.world); }},
    };
    for (const auto& r : rewards) {
        SCOPED_TRACE(r.what);
        // From INT_MAX - 2, even rewards of a single hint reach the limit on the second call and
        // would pass it on the third.
        Level l(5, INT_MAX - 2);
        r.reward(l);
        r.reward(l);
        r.reward(l);
        EXPECT_EQ(l.prefs.getInt(keys::BrainX), INT_MAX);
    }
    // A hint spent from a damaged negative balance is refused, not taken below the minimum.
    Level l(5, INT_MIN);
    // A skip costs two hints, which cannot be subtracted from INT_MIN without overflow.
    l.gm().Brain();
    l.gm().SkipLevel();
    EXPECT_EQ(l.prefs.getInt(keys::BrainX), INT_MIN);
}

// Both buttons of the win panel released in the same frame: the first one's action alone.
TEST(WinPanelBadData, TwoButtonsInOneFrameEndTheLevelOnce) {
    for (bool nextFirst : {true, false}) {
        for (unsigned seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::string(nextFirst ? "next level" : "watch ads") +
                         " pressed first, seed " + std::to_string(seed));
            Level l(5, 3, seed);
            // The panel is shown directly, without solving the level; the frame after it lets the
            // buttons start before they are pressed.
            l.world.findAny("WinPanel")->setActive(true);
            l.frames(1);
            // The panel has two pairs of buttons, and the test presses the pair that is active.
            // Several seeds are tried so that the result does not rest on one random sequence.
            const bool one = l.active("NextLevel1");
            const std::string next = one ? "NextLevel1" : "NextLevel2";
            const std::string ads = one ? "WatchAds1" : "WatchAds2";
            eng::Input& in = l.world.input();
            // Two pointers are held down together and released in one frame. Pointer 0 is released
            // first, so its button is the one whose action must count.
            in.feedDown(0, l.centre(nextFirst ? next : ads));
            in.feedDown(1, l.centre(nextFirst ? ads : next));
            l.frames(1);
            in.feedUp(0);
            in.feedUp(1);
            l.frames(1);
            EXPECT_EQ(l.services.count("end 5"), 1);
            // The level ends once in either order, but an ad is requested only when its button
            // came first.
            EXPECT_EQ(l.services.count("rewarded"), nextFirst ? 0 : 1);
            EXPECT_EQ(l.prefs.getInt(keys::MaxLevel), 5);
            // Two more frames let the next scene load; the count is then checked again in case the
            // second button acted late.
            l.frames(2);
            EXPECT_EQ(l.world.sceneIndex(), 6);
            EXPECT_EQ(l.services.count("end 5"), 1);
        }
    }
}

// The skip button and a win button in one frame: whichever came first is the only way out.
TEST(WinPanelBadData, ASkipAndAWinInOneFrameEndTheLevelOnce) {
    {
        Level l(5, 3);
        // No frame runs between the direct calls, so the second comes before any scene change. The
        // win goes first here: the balance of 3 stays whole and the level end is reported once.
        l.gm().Winlevel();
        l.gm().SkipLevel();
        EXPECT_EQ(l.prefs.getInt(keys::BrainX), 3);
        EXPECT_EQ(l.prefs.getInt(keys::MaxLevel), 5);
        EXPECT_EQ(l.services.count("end 5"), 1);
    }
    {
        Level l(5, 3);
        l.gm().SkipLevel();  // a paid skip: two hints
        l.gm().Winlevel();
        l.gm().AdNextLevel();
        // The skip takes 3 down to 1 and still records level 5 as solved, but the wins after it
        // add neither a level end nor an ad.
        EXPECT_EQ(l.prefs.getInt(keys::BrainX), 1);
        EXPECT_EQ(l.prefs.getInt(keys::MaxLevel), 5);
        EXPECT_EQ(l.services.count("end 5"), 0);
        EXPECT_EQ(l.services.count("rewarded"), 0);
    }
}

TEST(HouseAdsBadData, ACountdownOutOfRangeShowsASaneNumber) {
    eng::PrefStore prefs;
    eng::World world(gametest::quietPlatform(prefs));
    eng::Object* panel = world.create("AdPanel");
    eng::Object* count = world.create("AdCountdown", panel);
    auto* text = count->add<eng::Text>();
    auto* ad = panel->add<HouseAdPanel>();
    // The panel writes its number through this reference, so it is set before the first open.
    ad->countdown = eng::ComponentRef<eng::Text>(text);
    const struct {
        double seconds;
        const char* shown;
    } cases[] = {
        {5, "5"},          {4.2, "5"},          {1e12, "999"}, {1e300, "999"},
        {INFINITY, "999"}, {std::nan(""), "0"}, {-1e300, "0"},
    };
    // Fractions round up, so 4.2 shows 5; large values and infinity stop at 999, while NaN and
    // negative values show 0. Converting such values straight to an int would be undefined in C++.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        ad->open(c.seconds, [](bool) {});
        // No frame has run, so the number must be written by open itself.
        EXPECT_EQ(text->text, c.shown);
        ad->Close();
    }
}

TEST(HouseAdsBadData, ARewardTimeOutOfRangeInTheSettingsFallsBackToTheDefault) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "bad_settings.XXXXXX").string();
    // mkdtemp replaces the X characters in place, so afterwards the string holds the path of the
    // new directory.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // world reads it. One value is far too large, one has the wrong type and one is valid.
    std::ofstream(fs::path(pattern) / "settings.json")
        << R"({"HouseAds": {"RewardSeconds": 1e9, "LoadDelay": "soon", "FailBanner": true}})";
    eng::PrefStore prefs;
    eng::Platform p = gametest::quietPlatform(prefs);
    p.assetRoot = pattern;
    std::vector<std::string> log;
    p.log = [&log](const std::string& m) { log.push_back(m); };
    {
        eng::World world(p);
        auto* house = world.create("BaseManagers")->add<HouseAds>();
        // Called directly, so the settings are read without running a frame.
        house->awake();
        EXPECT_EQ(house->settings.rewardSeconds, HouseAdSettings{}.rewardSeconds);
        EXPECT_EQ(house->settings.loadDelay, HouseAdSettings{}.loadDelay);
        EXPECT_TRUE(house->settings.failBanner);  // the good value next to them still counts
    }
    fs::remove_all(pattern);
    // One message is expected for each rejected value, LoadDelay first, although RewardSeconds
    // comes first in the file.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("HouseAds.LoadDelay"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("HouseAds.RewardSeconds"), std::string::npos) << log[1];
}

}  // namespace
}  // namespace trickery
