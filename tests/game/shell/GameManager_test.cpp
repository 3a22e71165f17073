/*
 * Runs the in-level shell on the real scene assets and checks hint balance, level progress, the
 * win panel and the menu. Tests build a Shell, which seeds the preferences, installs a recorder in
 * place of the ads and analytics services and loads a scene on request. They then drive
 * GameManager through direct calls or button bindings and read back preferences, recorded calls,
 * object states and the pending scene. The installed services are global, so only one Shell may
 * live at a time. Scene changes are queued, so a test must run frames before it looks at the next
 * level.
 */
#include "shell/GameManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../test_platform.h"
#include "engine/animation.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/world.h"
#include "levels/LevelScript.h"
#include "services/services.h"

namespace trickery {
namespace {

// The fixed step behind all waiting here: 60 frames make one second of game time.
constexpr float kFrame = 1.0f / 60;

// Notes every call the shell makes to ads and analytics.
struct Recorder : Services {
    std::vector<std::string> calls;
    // Callbacks are stored and not run, so a test decides whether a video pays and when, even
    // after a change of scene.
    std::vector<std::function<void()>> rewards;
    void showBanner() override { calls.push_back("banner"); }
    void showRewarded(std::function<void()> onReward) override {
        calls.push_back("rewarded");
        rewards.push_back(std::move(onReward));
    }
    void pacedInterstitial() override { calls.push_back("paced"); }
    void levelStarted(int n) override { calls.push_back("start " + std::to_string(n)); }
    void levelEnded(int n) override { calls.push_back("end " + std::to_string(n)); }
    void adviceUsed(int n) override { calls.push_back("advice " + std::to_string(n)); }
    int count(const std::string& call) const {
        // Compares whole strings, so "advice 1" would not match "advice 12".
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

// Adds nothing to LevelScript; it is only a type of its own that win() can attach to run the
// inherited win sequence.
class WinningScript : public LevelScript {};

// A level scene built from the real assets, with the shell prefab.
struct Shell {
    // Declared before the world because members are built in declaration order and the world's
    // platform is made from this store.
    eng::PrefStore prefs;
    eng::World world;
    Recorder services;
    std::vector<std::string> trace;

    explicit Shell(std::function<void(eng::PrefStore&)> setup = {}, unsigned seed = 1)
        : world(gametest::quietPlatform(prefs)) {
        // Runs before any scene loads, so GameManager finds the seeded values when it starts.
        if (setup) setup(prefs);
        installServices(&services);
        world.trace().addSink([this](const std::string& l) { trace.push_back(l); });
        // The win layout is drawn at random, so a fixed seed makes a run repeatable.
        world.random().seed(seed);
        std::string error;
        world.setSceneList(eng::readSceneList(world.assets(), &error));
        EXPECT_EQ(error, "");
    }
    // The recorder dies with this object, so the global pointer to it has to be removed first.
    ~Shell() { installServices(nullptr); }
    /// Loads scene n and runs its first frame.
    void enter(int n) {
        ASSERT_TRUE(world.loadSceneNow(n));
        // The start-up work happens in this frame. Tests that must change the scene before it call
        // loadSceneNow themselves.
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    /// Runs frames until the requested scene has loaded.
    void settle() { frames(2); }
    GameManager& gm() { return *world.findAny("GamePanel")->get<GameManager>(); }
    bool active(const char* name) {
        // An object that is missing and one hidden by a parent both give false, so a false result
        // does not prove that the object exists.
        eng::Object* o = world.findAny(name);
        return o && o->activeInHierarchy();
    }
    std::string text(const char* name) { return world.findAny(name)->get<eng::Text>()->text; }
    void click(const char* name) {
        // Invokes the bindings directly, with no hit test and no check that the button is visible.
        // Tests that care about visibility check it separately.
        for (const auto& b : world.findAny(name)->get<eng::Button>()->onClick) b.invoke();
    }
    bool traced(const std::string& part) const {
        for (auto& l : trace)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    /// Solves the level as a level script would: the standard win sequence, to its end.
    void win() {
        eng::Object* host = world.create("Puzzle", world.findAny("ImagePrefab"));
        auto* script = host->add<WinningScript>();
        script->OK = eng::ObjectRef(world.findAny("OK"));
        script->Panel = eng::ObjectRef(world.findAny("WinPanel"));
        // Lets the new script start before Win is called on it.
        frames(1);
        script->Win();
        // 2.3 * 60 + 2 gives 140 frames: 138 for a sequence of 2.3 s and two to spare.
        frames(2.3 * 60 + 2);
    }
    /// The next-level button of whichever layout this start chose.
    const char* nextLevelButton() { return active("NextLevel1") ? "NextLevel1" : "NextLevel2"; }
};

TEST(GameManager, FirstStartCreatesTheKeys) {
    Shell s;
    s.enter(3);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(s.prefs.getInt("BrainX", -1), 0);
    EXPECT_TRUE(s.prefs.hasKey("BrainX"));
    EXPECT_EQ(s.prefs.getString("level0"), "true");
    EXPECT_EQ(s.prefs.getString("level3"), "true");
    // Entering level 3 unlocks that level and level0 but not the ones between. MaxLevel stays
    // absent until progress is made.
    EXPECT_FALSE(s.prefs.hasKey("level2"));
    EXPECT_FALSE(s.prefs.hasKey("MaxLevel"));
    EXPECT_EQ(s.gm().value, 3);
    EXPECT_EQ(s.gm().StringLevel, "level3");
    EXPECT_EQ(s.text("KeyText"), "0");
    EXPECT_GE(s.services.count("banner"), 1);
}

TEST(GameManager, WinThenNextLevelRecordsProgress) {
    struct Case {
        int scene;
        int maxBefore;  // -1: absent
        int maxAfter;
        int next;  // -1: the closing screen instead of a scene
    };
    // MaxLevel grows by at most one per win and never falls: winning level 5 gives 4 from 3, 5
    // from 5 and 9 from 9. A missing key counts as 0.
    const Case cases[] = {
        {1, -1, 1, 2},  // fresh install
        {5, 3, 4, 6},   // raised by one, not set to the level
        {5, 5, 5, 6},   // already completed
        {5, 9, 9, 6},  {59, 58, 59, 60}, {60, 59, 60, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + ", MaxLevel " +
                     std::to_string(c.maxBefore));
        Shell s([&](eng::PrefStore& p) {
            if (c.maxBefore >= 0) p.setInt("MaxLevel", c.maxBefore);
        });
        s.enter(c.scene);
        s.win();
        ASSERT_TRUE(s.active("WinPanel"));
        ASSERT_FALSE(s.active("GamePanel"));
        // Drops the calls made while entering and winning, so the comparison below covers the
        // button press alone. Being exact, it also shows that the press asks for no ad.
        s.services.calls.clear();
        s.click(s.nextLevelButton());
        EXPECT_EQ(s.prefs.getInt("MaxLevel"), c.maxAfter);
        std::vector<std::string> events{"end " + std::to_string(c.scene)};
        // Level 60 has no successor, so only its end is reported and no scene is queued.
        if (c.scene < 60) events.insert(events.begin(), "start " + std::to_string(c.scene + 1));
        EXPECT_EQ(s.services.calls, events);
        EXPECT_EQ(s.world.pendingScene(), c.next);
        s.settle();
        if (c.next > 0) {
            EXPECT_EQ(s.world.sceneIndex(), c.next);
            EXPECT_EQ(s.prefs.getString("level" + std::to_string(c.next)), "true");
        } else {
            // The closing panel opens inside scene 60.
            EXPECT_EQ(s.world.sceneIndex(), 60);
            EXPECT_TRUE(s.active("FinalPanel"));
        }
    }
}

TEST(GameManager, WatchVideoOnTheWinPanelGrantsTheHintLater) {
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "reward granted" : "no video ready");
        Shell s([](eng::PrefStore& p) {
            p.setInt("BrainX", 4);
            p.setInt("Sound", 0);
        });
        s.enter(7);
        // A small hand-made document supplies the sound manager that plays the hint clip.
        nlohmann::json managers = {
            {"objects",
             {{{"name", "BaseManagers"},
               {"components",
                {{{"type", "AudioSource"}},
                 {{"type", "SoundManager2"}, {"aus2", "."}, {"hintAuc", "hint"}}}}}}}};
        std::vector<std::string> errors;
        ASSERT_TRUE(eng::SceneLoader(s.world).loadDocument(managers, "test", &errors));
        // The reward is paid in level 8, so the manager has to outlive the load that removes level
        // 7.
        s.world.dontDestroyOnLoad(s.world.findAny("BaseManagers"));
        s.win();
        s.click(s.active("WatchAds1") ? "WatchAds1" : "WatchAds2");
        EXPECT_EQ(s.services.count("rewarded"), 1);
        s.settle();
        ASSERT_EQ(s.world.sceneIndex(), 8);  // the level goes on without waiting for the video
        EXPECT_EQ(s.prefs.getInt("BrainX"), 4);
        s.trace.clear();
        // Runs the callback taken in level 7 after that scene has gone. It must credit the
        // balance, 4 to 5, and refresh the text of the level now on screen.
        if (watched) s.services.rewards.at(0)();
        EXPECT_EQ(s.prefs.getInt("BrainX"), watched ? 5 : 4);
        EXPECT_EQ(s.text("KeyText"), watched ? "5" : "4");
        EXPECT_EQ(s.traced("\"clip\":\"hint\""), watched);
    }
}

TEST(GameManager, BothWinLayoutsOccurAndOnlyOneShows) {
    int second = 0;
    const int starts = 40;
    for (int seed = 1; seed <= starts; ++seed) {
        Shell s({}, static_cast<unsigned>(seed));
        s.enter(2);
        // The layout was chosen when the level started; showing the panel by hand reveals it
        // without playing the win sequence.
        s.world.findAny("WinPanel")->setActive(true);
        EXPECT_EQ(s.active("NextLevel1"), s.active("WatchAds1"));
        EXPECT_EQ(s.active("NextLevel2"), s.active("WatchAds2"));
        // Exactly one of the two layouts may show, and the checks above tie each video button to
        // its own next-level button.
        EXPECT_NE(s.active("NextLevel1"), s.active("NextLevel2"));
        second += s.active("NextLevel2");
    }
    // Over 40 seeds each layout must turn up at least once. The share is not checked.
    EXPECT_GT(second, 0);
    EXPECT_LT(second, starts);
}

TEST(GameManager, WithoutNextLevel1TheSceneLayoutStays) {
    // A single seed could keep the first layout by chance, so several are tried.
    for (int seed = 1; seed <= 20; ++seed) {
        Shell s({}, static_cast<unsigned>(seed));
        ASSERT_TRUE(s.world.loadSceneNow(2));
        // Has to happen before the first frame, in which the layout is chosen.
        s.gm().nextLevel1 = {};
        s.frames(1);
        s.world.findAny("WinPanel")->setActive(true);
        EXPECT_TRUE(s.active("WatchAds1"));
        EXPECT_FALSE(s.active("NextLevel2"));
    }
}

TEST(GameManager, HintPanelCharges) {
    Shell s([](eng::PrefStore& p) { p.setInt("BrainX", 1); });
    s.enter(12);
    s.click("HintButton");
    EXPECT_TRUE(s.active("BrainPanel"));
    EXPECT_FALSE(s.active("ImagePrefab"));
    EXPECT_EQ(s.prefs.getInt("BrainX"), 0);
    // The second press closes the panel and costs nothing.
    s.click("HintButton");
    EXPECT_FALSE(s.active("BrainPanel"));
    EXPECT_TRUE(s.active("ImagePrefab"));
    // The balance is now 0, so the press opens EngTab2 in place of the hint. It still asks for a
    // paced ad, which makes three, but reports no advice.
    s.click("HintButton");
    EXPECT_TRUE(s.active("EngTab2"));
    EXPECT_EQ(s.prefs.getInt("BrainX"), 0);
    EXPECT_EQ(s.services.count("advice 12"), 1);
    EXPECT_EQ(s.services.count("paced"), 3);
}

TEST(GameManager, WithoutKeyTextTheBalanceStillChanges) {
    Shell s([](eng::PrefStore& p) { p.setInt("BrainX", 3); });
    ASSERT_TRUE(s.world.loadSceneNow(4));
    // Removed before the first frame, so start-up too has to cope without the text.
    s.world.destroy(s.world.findAny("KeyText"));
    s.frames(1);
    s.gm().Brain();
    EXPECT_EQ(s.prefs.getInt("BrainX"), 2);
    // This second call only closes the panel. The skip then takes two hints, so the balance goes
    // 3, 2, 2, 0.
    s.gm().Brain();
    s.gm().SkipLevel();
    EXPECT_EQ(s.prefs.getInt("BrainX"), 0);
    // One step up from a missing key, although the level skipped is 4.
    EXPECT_EQ(s.prefs.getInt("MaxLevel"), 1);
    EXPECT_EQ(s.world.pendingScene(), 5);
    s.gm().GetBrain();
    EXPECT_EQ(s.prefs.getInt("BrainX"), 1);
}

TEST(GameManager, DirectBalanceOperations) {
    Shell s([](eng::PrefStore& p) { p.setInt("BrainX", 2); });
    s.enter(6);
    s.gm().WatchVideo();
    EXPECT_EQ(s.prefs.getInt("BrainX"), 3);
    s.gm().SetInfinityBrain();
    EXPECT_EQ(s.prefs.getInt("BrainX"), 13);
    // The balance went 2, 3, 13 while the text kept its first value; UpdateHint is what brings it
    // up to date.
    EXPECT_EQ(s.text("KeyText"), "2");  // neither refreshes the display
    s.gm().UpdateHint();
    EXPECT_EQ(s.text("KeyText"), "13");
}

TEST(GameManager, MenuSlidesTheInLevelPanel) {
    Shell s;
    s.enter(3);
    eng::Object* menu = s.world.findAny("MainMenu (1)");
    ASSERT_NE(menu, nullptr);
    menu->setActive(true);
    eng::Object* face = GameManager::findByName("Main", menu);
    ASSERT_NE(face, nullptr);
    // Hidden on purpose, so that the check below can only pass if MenuOpen finds this child and
    // switches it on.
    face->setActive(false);
    s.gm().MenuOpen();
    EXPECT_TRUE(face->activeSelf());
    EXPECT_EQ(s.gm().MenuPanel.get(), menu);
    auto* anim = s.world.findAny("GamePanel")->get<eng::Animation>();
    // The clips are named for the panel and not the menu: opening the menu plays CloseScroll and
    // closing it plays OpenScroll.
    EXPECT_TRUE(anim->isPlaying("CloseScroll"));
    EXPECT_EQ(s.services.count("paced"), 1);
    s.frames(30);
    s.gm().MenuClose();
    EXPECT_TRUE(anim->isPlaying("OpenScroll"));
    // Still one, so closing the menu asks for no ad.
    EXPECT_EQ(s.services.count("paced"), 1);
}

TEST(GameManager, FindByNameSearchesTheWholeSubtree) {
    Shell s;
    eng::World& w = s.world;
    eng::Object* root = w.create("Root");
    eng::Object* a = w.create("A", root);
    eng::Object* deep = w.create("Main", w.create("B", a));
    // Hides the branch that holds the deeper match, to show that inactive objects are searched as
    // well.
    deep->parent()->setActive(false);
    // Nearer to the root but created after A, so a search level by level would return this one and
    // a depth-first search does not.
    eng::Object* later = w.create("Main", root);
    EXPECT_EQ(GameManager::findByName("Root", root), root);
    EXPECT_EQ(GameManager::findByName("Main", root), deep);  // depth first, inactive included
    // The starting object is itself a candidate, even without children.
    EXPECT_EQ(GameManager::findByName("Main", later), later);
    EXPECT_EQ(GameManager::findByName("Missing", root), nullptr);
    EXPECT_EQ(GameManager::findByName("Main", nullptr), nullptr);
}

// The menu shrinks the in-level panel as it opens; closing it, by its close button or by the
// back key, grows the panel back to full size and hides the menu.
TEST(GameManager, ClosingTheMenuRestoresTheInLevelPanel) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        Shell s;
        s.enter(3);
        eng::Object* panel = s.world.findAny("GamePanel");
        s.click("MenuButton");
        // Half a second, enough for the panel to reach its reduced size.
        s.frames(30);
        ASSERT_TRUE(s.active("Main"));
        EXPECT_FLOAT_EQ(panel->localScale().x, 0.94f);
        if (backKey) {
            // The key is only fed to the input here; the frames below let the shell react to it.
            s.world.input().feedKey(eng::Input::Key::Escape);
        } else {
            s.click("MenuCloseButton");
        }
        s.frames(30);
        EXPECT_FALSE(s.active("Main"));
        // Scale and position must return exactly to 1 and 0, or the panel would stay shrunk or
        // shifted once the menu is gone.
        EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(panel->localScale().y, 1.0f);
        EXPECT_FLOAT_EQ(panel->localPosition().x, 0.0f);
    }
}

}  // namespace
}  // namespace trickery
