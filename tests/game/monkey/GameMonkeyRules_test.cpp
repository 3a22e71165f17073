// The game's monkey checks: at most one win per level start, "BrainX" never negative,
// "MaxLevel" never back; and a fake next-level button that ends its level twice is caught.
#include "monkey/GameMonkeyRules.h"

#include <gtest/gtest.h>

#include "../test_platform.h"
#include "engine/monkey.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "services/AppsFlyerManager.h"

namespace {

using trickery::GameMonkeyRules;

// Writes trace lines by hand, so the rules can be fed any order of events without playing a level.
// A scene line marks a level start.
std::string sceneLine(int index) {
    return R"({"f":1,"t":0,"ev":"scene","index":)" + std::to_string(index) + "}";
}
// For service "attribution" and level 5, the line carries the name "Level ended: 5" and the level
// again as a text parameter.
std::string endLine(const char* service, int level) {
    return R"({"f":2,"t":0,"ev":"analytics","service":")" + std::string(service) +
           R"(","name":"Level ended: )" + std::to_string(level) + R"(","params":{"Level num":")" +
           std::to_string(level) + R"("}})";
}

// A win is reported to two services, so simply counting "Level ended" lines would report a double
// win for each honest one. The cases also show that a new scene line clears the count, even for
// the same level.
TEST(GameMonkeyRules, AtMostOneWinPerLevelStart) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* broken;  // part of the message, "" when the check holds
    };
    const Case cases[] = {
        {"one win, told to both services",
         {sceneLine(5), endLine("attribution", 5), endLine("social", 5)},
         ""},
        {"a win on each start",
         {sceneLine(5), endLine("attribution", 5), sceneLine(6), endLine("attribution", 6),
          sceneLine(6), endLine("attribution", 6)},
         ""},
        {"two wins after one start",
         {sceneLine(5), endLine("attribution", 5), endLine("social", 5), endLine("attribution", 5)},
         "level 5 ended twice after one start"},
        {"the second win of a restarted level counts again",
         {sceneLine(7), endLine("attribution", 7), sceneLine(7), endLine("attribution", 7),
          endLine("attribution", 7)},
         "level 7 ended twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::PrefStore prefs;
        eng::World world(gametest::quietPlatform(prefs));
        // The rules remember what they have observed, so each case gets its own object, along with
        // its own store and world.
        GameMonkeyRules rules;
        for (const std::string& line : c.lines) rules.observe(world, line);
        std::string why = rules.check(world);
        if (*c.broken == 0)
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(c.broken), std::string::npos) << why;
    }
}

TEST(GameMonkeyRules, BalanceNeverNegativeAndProgressNeverBack) {
    eng::PrefStore prefs;
    eng::World world(gametest::quietPlatform(prefs));
    GameMonkeyRules rules;
    EXPECT_EQ(rules.check(world), "");  // nothing stored yet reads 0
    prefs.setInt("BrainX", 0);
    prefs.setInt("MaxLevel", 3);
    EXPECT_EQ(rules.check(world), "");
    prefs.setInt("MaxLevel", 4);
    EXPECT_EQ(rules.check(world), "");
    // The rules object carries the progress from one check to the next: it has seen 3 and then 4,
    // so 2 is reported as a fall from 4.
    prefs.setInt("MaxLevel", 2);
    EXPECT_EQ(rules.check(world), "\"MaxLevel\" went back from 4 to 2");

    // New rules have no earlier progress to compare with, so the stored 2 passes and the negative
    // balance is the only complaint.
    GameMonkeyRules fresh;
    prefs.setInt("BrainX", -1);
    EXPECT_EQ(fresh.check(world), "\"BrainX\" is negative: -1");
}

// A next-level button that ends the level twice, as a double press once did.
struct TwiceNext : eng::Component {
    bool handlesPointer() const override { return true; }
    void onPointerClick(const eng::PointerEvent&) override {
        // Both calls come from one click with no scene line between them, so a single press
        // already breaks the rule of one win per start.
        trickery::AppsFlyerManager::SendEndLevel(world(), 3);
        trickery::AppsFlyerManager::SendEndLevel(world(), 3);
    }
};

TEST(GameMonkeyRules, TheMonkeyCatchesAButtonThatWinsTwice) {
    eng::PrefStore prefs;
    eng::World world(gametest::quietPlatform(prefs));
    world.trace().emit("scene", {{"index", 3}});  // before the monkey listens: not seen
    eng::Object* button = world.create("NextLevel1");
    // Gives the button an area of 2 by 1 that a press can hit.
    eng::RectShape r;
    r.size = {2, 1};
    button->setRect(r);
    button->add<TwiceNext>();
    // These rules never see a scene line, so the test also shows that wins are counted from zero
    // before any start has been observed.
    GameMonkeyRules rules;
    eng::Monkey monkey(world, rules, 9);
    // One broken run is expected within 120 steps. The seed 9 has to appear in the message, since
    // it is needed to repeat the run, while the step number is left open.
    ASSERT_EQ(monkey.run(120), 1);
    EXPECT_NE(monkey.failure().find("seed 9, step "), std::string::npos) << monkey.failure();
    EXPECT_NE(monkey.failure().find("ended twice after one start (Level ended: 3)"),
              std::string::npos)
        << monkey.failure();
}

}  // namespace
