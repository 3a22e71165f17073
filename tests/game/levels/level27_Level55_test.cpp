#include <gtest/gtest.h>

#include <string>

#include "engine/render.h"
#include "level_scene.h"
#include "levels/Level31.h"
#include "levels/Level55.h"

namespace trickery {
namespace {

using leveltest::LevelScene;

// The lamp lit now ('1'..'4'), or 0 when all are dark; fails if two are lit at once. Read
// from the lamps' own switches, so it holds after the win panel hides the playfield too.
char litLamp(LevelScene& s) {
    char lit = 0;
    for (char c = '1'; c <= '4'; ++c) {
        bool on = s.obj(std::string("Lon") + c).activeSelf();
        EXPECT_NE(on, s.obj(std::string("Loff") + c).activeSelf()) << "lamp " << c;
        if (on) {
            EXPECT_EQ(lit, 0) << "two lamps lit";
            lit = c;
        }
    }
    return lit;
}

// Watches the lamps as a player does, frame by frame, until one whole round has been seen
// (a new lamp lighting is one digit), and returns the order they lit in.
std::string watchRound(LevelScene& s) {
    std::string seen;
    char last = 0;
    for (int f = 0; f < 60 * 12 && seen.size() < 4; ++f) {
        char lit = litLamp(s);
        if (lit && lit != last) seen += lit;
        last = lit;
        s.frames(1);
    }
    return seen;
}

void enter(LevelScene& s, const std::string& code) {
    for (char c : code) s.tap(std::string("Digit") + c);
}

// Switched on itself (the won level hides the whole playfield with its panel).
bool shows(LevelScene& s, const std::string& name) {
    return s.obj(name).activeSelf();
}

std::string shown(LevelScene& s) {
    return s.script<eng::Text>("textScore").text;
}

std::string reversed(std::string code) {
    return {code.rbegin(), code.rend()};
}

TEST(Level27_Level55, TheLampsShowTheCodeAndEnteringItOpensTheSafeForAnySeed) {
    for (unsigned seed : {1u, 3u, 7u, 42u, 424242u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        LevelScene s(27, {}, seed);
        auto& safe = s.script<Level55>("Safe");
        std::string code = watchRound(s);
        ASSERT_EQ(code, safe.str);
        EXPECT_EQ(s.script<Level31>("Safe").Value, static_cast<float>(safe.value));
        enter(s, code);
        EXPECT_EQ(shown(s), code);
        EXPECT_FALSE(s.active("OpenSafe"));
        s.tap("ValueCheker");
        s.frames(2);
        EXPECT_TRUE(s.active("OpenSafe"));
        EXPECT_FALSE(s.active("CloseSafe"));
        s.wait(2.6);
        EXPECT_TRUE(s.marker());
        EXPECT_TRUE(s.won());
    }
}

TEST(Level27_Level55, EachLampBurnsAboutASecondAndTheCodeRepeatsAfterAPause) {
    LevelScene s(27, {}, 3);
    const std::string code = s.script<Level55>("Safe").str;
    // Lamp by lamp: lit now, still lit just before its second is up, the next one right after.
    for (std::size_t i = 0; i < code.size(); ++i) {
        s.frames(1);
        EXPECT_EQ(litLamp(s), code[i]) << "digit " << i;
        s.wait(0.9);
        EXPECT_EQ(litLamp(s), code[i]) << "digit " << i;
        s.wait(0.1);
    }
    // All dark for the pause, then the same code again, a first and a second time.
    s.wait(1.5);
    EXPECT_EQ(litLamp(s), 0);
    EXPECT_EQ(watchRound(s), code);
    s.wait(1.5);
    EXPECT_EQ(litLamp(s), 0);
    EXPECT_EQ(watchRound(s), code);
    EXPECT_FALSE(s.won());
}

TEST(Level27_Level55, TheWrongOrderIsRefusedAndTheRightOneAfterAResetWins) {
    LevelScene s(27, {}, 3);
    const std::string code = s.script<Level55>("Safe").str;
    enter(s, reversed(code));
    s.tap("ValueCheker");
    s.frames(2);
    EXPECT_TRUE(s.active("Markers/BadMarker")) << "the wrong code is crossed out";
    s.wait(3);
    EXPECT_FALSE(s.won());
    EXPECT_FALSE(s.marker());
    EXPECT_FALSE(s.active("OpenSafe"));
    EXPECT_TRUE(s.active("CloseSafe"));
    EXPECT_EQ(shown(s), reversed(code)) << "the wrong code stays until reset";
    // More digits than lamps are not taken.
    s.tap("Digit1");
    EXPECT_EQ(shown(s), reversed(code));

    s.tap("Reset");
    EXPECT_EQ(shown(s), "");
    enter(s, code);
    s.tap("ValueCheker");
    s.wait(2.6);
    EXPECT_TRUE(shows(s, "OpenSafe"));
    EXPECT_FALSE(shows(s, "CloseSafe"));
    EXPECT_TRUE(s.won());
}

TEST(Level27_Level55, APartCodeIsWrongAndConfirmingNothingIsWrong) {
    LevelScene s(27, {}, 3);
    const std::string code = s.script<Level55>("Safe").str;
    for (const std::string& typed : {std::string(), code.substr(0, 3)}) {
        SCOPED_TRACE('"' + typed + '"');
        s.tap("Reset");
        enter(s, typed);
        s.tap("ValueCheker");
        s.wait(3);
        EXPECT_FALSE(s.won());
        EXPECT_FALSE(s.active("OpenSafe"));
    }
}

TEST(Level27_Level55, ARightPressOpensTheSafeTooAndTheLampsStop) {
    LevelScene s(27, {}, 3);
    auto& counter = s.script<Level31>("Safe");
    counter.Score = s.script<Level55>("Safe").value;
    counter.Press();
    s.frames(2);
    EXPECT_TRUE(counter.win);
    EXPECT_TRUE(s.active("OpenSafe"));
    EXPECT_FALSE(s.active("CloseSafe"));
    // Once open, the keys take nothing and the lamps go dark for good.
    s.tap("Reset");
    s.tap("Digit2");
    EXPECT_EQ(shown(s), "");
    s.wait(2);
    for (int i = 0; i < 8 * 60; ++i) {
        s.frames(1);
        ASSERT_EQ(litLamp(s), 0);
    }
    EXPECT_TRUE(s.won());
}

}  // namespace
}  // namespace trickery
