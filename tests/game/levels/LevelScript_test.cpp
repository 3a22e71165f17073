/*
 * Tests what the level scripts share: the win sequence with its many timings, the typed answer,
 * the level sound and the moves between scenes. A small world holds the in-level panel, the
 * marker, the win panel and one script; tests start a WinForm through the script, step frames of
 * 1/60 s and note when each object changes its active state. Times are read from the world's
 * clock, and repeated changes are counted in its trace. One table of forms serves both the timing
 * test and the repeated-start test.
 */
#include "levels/LevelScript.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../test_platform.h"
#include "engine/audio.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/world.h"

namespace trickery {
namespace {

constexpr float kFrame = 1.0f / 60;
// As a tolerance, half a frame accepts only the expected frame: a step that comes one frame early
// or late fails.
constexpr double kHalfFrame = 0.5 / 60;

// Adds nothing of its own, so the tests see the behaviour of the base class alone.
class TestScript : public LevelScript {};

// A level without content: the in-level panel, the marker and the win panel, and one script.
struct Level {
    // Declared before the world, which is built from it, so it is also destroyed after the world.
    eng::PrefStore prefs;
    eng::World world;
    std::vector<std::string> trace;
    eng::Object* gamePanel;
    eng::Object* marker;
    eng::Object* winPanel;
    TestScript* script;

    Level() : world(gametest::quietPlatform(prefs)) {
        world.trace().addSink([this](const std::string& line) { trace.push_back(line); });
        gamePanel = world.create("GamePanel");
        marker = world.create("OK");
        marker->setActive(false);
        winPanel = world.create("WinPanel");
        winPanel->setActive(false);
        // The script sits under the in-level panel, so destroying that panel takes the script with
        // it.
        script = world.create("Script", gamePanel)->add<TestScript>();
        // Gms is left unset here, so the forms have to find the in-level panel themselves unless a
        // test wires it.
        script->OK = marker->ref();
        script->Panel = winPanel->ref();
        world.frame(kFrame);
    }
    double now() const { return world.time().time; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    void run(double seconds) {
        for (double end = now() + seconds; now() < end;) world.frame(kFrame);
    }
    // Counts the trace lines that report this active state for the object. The search text needs
    // the name and the value side by side in that order, as in "obj":"OK","value":true, so a
    // change to the trace format would break it.
    int changes(const std::string& name, bool value) const {
        std::string needle = "\"obj\":\"" + name + "\",\"value\":" + (value ? "true" : "false");
        int n = 0;
        for (auto& l : trace) n += l.find(needle) != std::string::npos;
        return n;
    }
};

// Seconds from the start of the sequence; a field stays empty if its change was never seen.
struct Seen {
    std::optional<double> marker, panel, hidden;
};

// Runs `form` from now and notes after how many seconds each part of the result appeared.
Seen watch(Level& level, WinForm form, double seconds = 6) {
    Seen seen;
    double start = level.now();
    auto note = [&] {
        double t = level.now() - start;
        // Only the first sighting is kept, so later frames do not overwrite the time.
        if (!seen.marker && level.marker->activeSelf()) seen.marker = t;
        if (!seen.panel && level.winPanel->activeSelf()) seen.panel = t;
        if (!seen.hidden && !level.gamePanel->activeSelf()) seen.hidden = t;
    };
    level.script->win(std::move(form));
    // Looks once before any frame runs, so that a part shown at once, such as the marker of
    // WinForm::marker(), is noted at 0.
    note();
    for (double end = start + seconds; level.now() < end;) {
        level.world.frame(kFrame);
        note();
    }
    return seen;
}

struct FormCase {
    const char* name;
    WinForm form;
    std::optional<double> marker;  // none: this form never shows the marker itself
    // The sum of the form's waits, such as 0.3 + 2.0 = 2.3. The in-level panel is expected to hide
    // at the same time.
    double panel;
};

// The hooks are empty, as only the times matter here. A form added to this table is covered by
// both tests that loop over it. Level22 has an extra 1/60 s because one of its steps waits a
// single frame.
std::vector<FormCase> formCases() {
    auto none = [] {};
    return {
        {"standard 0.3 / 2", WinForm::standard(0.3, 2.0), 0.3, 2.3},
        {"standard 0.3 / 1.5", WinForm::standard(0.3, 1.5), 0.3, 1.8},
        {"standard 0.3 / 1", WinForm::standard(0.3, 1.0), 0.3, 1.3},
        {"standard 0.4 / 1.5", WinForm::standard(0.4, 1.5), 0.4, 1.9},
        {"standard 0.3 / 3.5", WinForm::standard(0.3, 3.5), 0.3, 3.8},
        {"marker 2", WinForm::marker(2.0), 0.0, 2.0},
        {"marker 1.5", WinForm::marker(1.5), 0.0, 1.5},
        {"panel 2", WinForm::panel(2.0), std::nullopt, 2.0},
        {"panel 3.5", WinForm::panel(3.5), std::nullopt, 3.5},
        {"late lookup 1.3 / 2", WinForm::lateLookup(1.3, 2.0), std::nullopt, 3.3},
        {"late lookup 0.9 / 1.5", WinForm::lateLookup(0.9, 1.5), std::nullopt, 2.4},
        {"late lookup, marker first", WinForm::lateLookupMarkerFirst(2.0), 0.0, 2.0},
        {"Level22", WinForm::level22(), 0.0, 1.5 + 1.0 / 60},
        {"Level23", WinForm::level23(none), 0.3, 2.6},
        {"Level23Main", WinForm::level23Main(none, none), 0.0, 2.0},
        {"Level14Helper", WinForm::level14Helper(none), 2.2, 3.4},
        {"Level41", WinForm::level41(none, none), 1.0, 2.5},
        {"Level43", WinForm::level43(none), 0.5, 3.5},
        {"Level44", WinForm::level44(none), 0.7, 2.7},
    };
}

TEST(WinSequence, EachFormShowsMarkerAndPanelAtItsTimes) {
    for (auto& c : formCases()) {
        SCOPED_TRACE(c.name);
        Level level;
        Seen seen = watch(level, c.form);
        if (c.marker) {
            ASSERT_TRUE(seen.marker);
            EXPECT_NEAR(*seen.marker, *c.marker, kHalfFrame);
        } else {
            EXPECT_FALSE(seen.marker);
        }
        ASSERT_TRUE(seen.panel);
        EXPECT_NEAR(*seen.panel, c.panel, kHalfFrame);
        ASSERT_TRUE(seen.hidden);
        // Hiding the in-level panel and showing the win panel belong to the same step, so the
        // player is not left with both or neither.
        EXPECT_NEAR(*seen.hidden, c.panel, kHalfFrame);
        EXPECT_NEAR(c.form.length(), c.panel, 1.0 / 60);  // a wait of 0 is one frame
    }
}

TEST(WinSequence, HooksRunInTheirStep) {
    Level level;
    std::vector<std::pair<std::string, double>> calls;
    double start = level.now();
    // Makes a hook that records its name and the time since the start. It copies the start time,
    // so setting the variable anew for the second level does not affect hooks made earlier.
    auto at = [&](const char* what) {
        return [&calls, &level, start, what] { calls.emplace_back(what, level.now() - start); };
    };
    level.script->win(WinForm::level41(at("shake"), at("settle")));
    level.run(3);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "shake");
    EXPECT_NEAR(calls[0].second, 0.0, kHalfFrame);
    EXPECT_NEAR(calls[1].second, 0.5, kHalfFrame);

    calls.clear();
    Level other;
    // The second level has its own clock, so both the start time and the hook maker must be tied
    // to it.
    start = other.now();
    auto atOther = [&](const char* what) {
        return [&calls, &other, start, what] { calls.emplace_back(what, other.now() - start); };
    };
    other.script->win(
        WinForm::standard(0.3, 2.0).atFirst(atOther("first")).atLast(atOther("last")));
    other.run(3);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NEAR(calls[0].second, 0.0, kHalfFrame);
    // The last hook runs with the panel, at 0.3 + 2.0 seconds.
    EXPECT_NEAR(calls[1].second, 2.3, kHalfFrame);
}

TEST(WinSequence, TimeScaleZeroFreezesIt) {
    Level level;
    level.world.setTimeScale(0);
    level.script->win(WinForm::standard(0.3, 2.0));
    // Counts frames instead of calling run(), whose loop ends only when the world's clock moves
    // on.
    for (int i = 0; i < 600; ++i) level.world.frame(kFrame);
    EXPECT_FALSE(level.marker->activeSelf());
    EXPECT_FALSE(level.winPanel->activeSelf());
    EXPECT_TRUE(level.gamePanel->activeSelf());

    level.world.setTimeScale(1);
    // After 17 frames 0.283 s have passed, one frame short of the marker, so time spent frozen
    // must not have counted.
    level.frames(17);  // 0.3 s is 18 frames
    EXPECT_FALSE(level.marker->activeSelf());
    level.frames(1);
    EXPECT_TRUE(level.marker->activeSelf());
    level.run(2.0);
    EXPECT_TRUE(level.winPanel->activeSelf());
    EXPECT_FALSE(level.gamePanel->activeSelf());
}

TEST(WinSequence, RepeatedStartsShowOneResult) {
    for (auto& c : formCases()) {
        SCOPED_TRACE(c.name);
        Level level;
        // A condition that stays true starts the sequence every frame.
        for (double end = level.now() + 5; level.now() < end;) {
            level.script->win(c.form);
            level.world.frame(kFrame);
        }
        // Longer than the slowest form in the table, 3.8 s, so even the sequence started last is
        // over before the checks.
        level.run(5);
        EXPECT_TRUE(level.winPanel->activeSelf());
        EXPECT_FALSE(level.gamePanel->activeSelf());
        EXPECT_EQ(level.changes("WinPanel", true), 1);
        EXPECT_EQ(level.changes("GamePanel", false), 1);
        EXPECT_EQ(level.changes("GamePanel", true), 0);
        // The marker is switched on once by the forms that show it, however often they were
        // started, and not at all by the others.
        EXPECT_EQ(level.changes("OK", true), c.marker ? 1 : 0);
    }
}

TEST(WinSequence, RunAfterTheWinFindsNoPanelAndHidesNothing) {
    Level level;
    level.script->win(WinForm::standard(0.3, 2.0));
    level.run(2.5);
    ASSERT_FALSE(level.gamePanel->activeSelf());
    level.script->win(WinForm::standard(0.3, 2.0));
    // The second start looks for the panel again, and the hidden one is not found, so Gms is
    // empty.
    EXPECT_FALSE(level.script->Gms);
    // Even a panel shown again meanwhile is left alone by the later run.
    level.gamePanel->setActive(true);
    level.run(2.5);
    EXPECT_TRUE(level.gamePanel->activeSelf());
    EXPECT_TRUE(level.winPanel->activeSelf());
}

TEST(WinSequence, WiredPanelIsHiddenWithoutLookup) {
    Level level;
    // A second panel besides GamePanel: if the form still did the lookup, GamePanel would be
    // hidden instead of this one.
    eng::Object* wired = level.world.create("InLevel");
    level.script->Gms = wired->ref();
    level.script->win(WinForm::marker(2.0).wiredPanel());
    level.run(2.1);
    EXPECT_FALSE(wired->activeSelf());
    EXPECT_TRUE(level.gamePanel->activeSelf());
    EXPECT_TRUE(level.winPanel->activeSelf());
}

TEST(WinSequence, DestroyingTwiceIsHarmless) {
    Level level;
    eng::ObjectRef x = level.world.create("X")->ref();
    auto form = WinForm::standard(0.3, 1.5).atFirst([&] { level.script->destroyObject(x); });
    // Starts the form ten times with a frame between, so the hook can meet a reference whose
    // object an earlier start has already destroyed.
    for (int i = 0; i < 10; ++i) {
        level.script->win(form);
        level.world.frame(kFrame);
    }
    level.run(2);
    EXPECT_FALSE(x);
    EXPECT_EQ(level.world.findAny("X"), nullptr);
    EXPECT_TRUE(level.winPanel->activeSelf());
}

TEST(WinSequence, StopsWithItsScene) {
    Level level;
    level.script->win(WinForm::standard(0.3, 2.0));
    // Stops between the marker at 0.3 s and the panel at 2.3 s, so the script goes while its
    // sequence is waiting.
    level.run(0.5);
    level.world.destroy(level.gamePanel);  // takes the script with it
    level.run(3);
    EXPECT_FALSE(level.winPanel->activeSelf());
}

TEST(AnswerField, OnlyTheExactAnswerWins) {
    struct Case {
        const char* typed;
        int translate;
        bool wins;
        // The field's text after the check: a right answer stays as typed, a wrong one is replaced
        // by the word for wrong.
        const char* after;
    };
    // Nothing is trimmed or read as a number, so a space, a line break or a leading zero makes the
    // answer wrong. Translate 1 gives the Russian word, while 0 and 5 give the English one.
    const Case cases[] = {
        {"42", 0, true, "42"},        {" 42", 0, false, "Wrong"}, {"42 ", 0, false, "Wrong"},
        {"42\n", 0, false, "Wrong"},  {"", 0, false, "Wrong"},    {"042", 1, false, "Неверно"},
        {"42 ", 1, false, "Неверно"}, {"4 2", 5, false, "Wrong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\", Translate " +
                     std::to_string(c.translate));
        Level level;
        level.prefs.setInt("Translate", c.translate);
        auto* field = level.world.create("inpF")->add<eng::InputField>();
        level.world.frame(kFrame);
        field->setText(c.typed);
        EXPECT_EQ(level.script->checkAnswer(field, "42"), c.wins);
        EXPECT_EQ(field->text, c.after);
        // Long enough for a win to show its panel, so its absence after a wrong answer means that
        // no sequence was started.
        level.run(2.5);
        EXPECT_EQ(level.winPanel->activeSelf(), c.wins);
    }
}

TEST(LevelSound, PlaysOnlyWhenSoundReadsZero) {
    // The value 2 shows that sound needs exactly 0, not merely something other than 1.
    for (int sound : {0, 1, 2}) {
        SCOPED_TRACE(sound);
        Level level;
        level.prefs.setInt("Sound", sound);
        level.script->aus = level.script->object().add<eng::AudioSource>();
        level.script->auc = "win";
        level.world.frame(kFrame);
        // Drops the lines written so far, so that only a clip played by the call below can match.
        level.trace.clear();
        level.script->playLevelSound();
        bool played = false;
        for (auto& l : level.trace) played |= l.find("\"clip\":\"win\"") != std::string::npos;
        EXPECT_EQ(played, sound == 0);
    }
}

TEST(SceneMoves, RestartAndLastLevel) {
    struct Case {
        int scene;
        bool last;
        int requested;  // -1: no scene load
    };
    // Despite its name, LastLevel() asks for the following scene: 7 leads to 8. The list has 61
    // entries, so 60 is the last index and nothing is requested from there.
    const Case cases[] = {{7, false, 7}, {7, true, 8}, {60, false, 60}, {60, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + (c.last ? " LastLevel" : " Restart"));
        Level level;
        std::vector<std::string> list(61, "scenes/intro.json");
        level.world.setSceneList(list);
        ASSERT_TRUE(level.world.loadSceneNow(c.scene));
        auto* script = level.world.create("S")->add<TestScript>();
        level.world.frame(kFrame);
        level.prefs.setInt("MaxLevel", 3);
        c.last ? script->LastLevel() : script->Restart();
        EXPECT_EQ(level.world.pendingScene(), c.requested);
        // Neither move may change the stored progress.
        EXPECT_EQ(level.prefs.getInt("MaxLevel"), 3);
    }
}

}  // namespace
}  // namespace trickery
