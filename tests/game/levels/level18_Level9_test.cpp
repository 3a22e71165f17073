// Level 18, "Scare the monster away" (Level9 on the speaker, Level9Helper on the monster): two
// fingers spread on the speaker grow it; past the switch size it grows on alone and the monster
// goes.
#include <gtest/gtest.h>

#include "level_scene.h"
#include "levels/Level9.h"
#include "levels/Level9Helper.h"

namespace trickery {
namespace {

using leveltest::LevelScene;

struct Speaker {
    LevelScene s{18, {{"MaxLevel", 17}}};
    eng::ObjectRef monster = s.obj("Monster").ref();  // outlives the monster

    float scale() { return s.obj("Speaker").localScale().x; }
    bool monsterGone() const { return !monster.get(); }
    // Two fingers on the speaker spread 300 px and held until its scale reaches `reached`, then
    // brought back together and lifted.
    void spreadUntil(float reached) {
        const eng::Vec2 c = s.at("Speaker");
        s.down(0, {c.x - 40, c.y});
        s.down(1, {c.x + 40, c.y});
        s.frames(2);
        s.move(0, {c.x - 150, c.y});
        s.move(1, {c.x + 150, c.y});
        for (int i = 0; i < 600 && scale() < reached; ++i) s.frames(1);
        s.move(0, {c.x - 40, c.y});
        s.move(1, {c.x + 40, c.y});
        s.frames(2);
        s.up(0);
        s.up(1);
        s.frames(2);
    }
};

TEST(Level18_Level9, ASpreadShortOfTheSwitchLeavesTheMonster) {
    Speaker level;
    EXPECT_FLOAT_EQ(level.scale(), 0.25f);
    level.spreadUntil(0.3f);
    float stopped = level.scale();
    ASSERT_GE(stopped, 0.3f);
    ASSERT_LT(stopped, Level9::kSwitchScale);
    level.s.wait(3);
    EXPECT_FLOAT_EQ(level.scale(), stopped);
    EXPECT_FALSE(level.monsterGone());
    EXPECT_FALSE(level.s.marker());
    EXPECT_FALSE(level.s.won());
}

TEST(Level18_Level9, PastTheSwitchTheSpeakerGrowsAloneAndTheMonsterGoes) {
    Speaker level;
    level.spreadUntil(Level9::kSwitchScale);
    EXPECT_TRUE(level.monsterGone());
    level.s.wait(0.35);
    EXPECT_TRUE(level.s.marker());
    level.s.wait(1.5);
    EXPECT_TRUE(level.s.won());
    EXPECT_NEAR(level.scale(), Level9::kFullScale, 0.01);
    level.s.nextLevel();
    EXPECT_EQ(level.s.world().prefs().getInt("MaxLevel"), 18);
}

TEST(Level18_Level9, ASpreadBesideTheSpeakerOrATapOnItGrowsNothing) {
    Speaker level;
    const eng::Vec2 c = level.s.at("Speaker");
    level.s.pinch(eng::Vec2{c.x + 500, c.y - 500}, 80, 400, 1);
    level.s.tap("Speaker");
    level.s.wait(2);
    EXPECT_FLOAT_EQ(level.scale(), 0.25f);
    EXPECT_FALSE(level.monsterGone());
    EXPECT_FALSE(level.s.won());
}

TEST(Level18_Level9, RepeatedWinsDestroyingTheGoneMonsterAreHarmless) {
    Speaker level;
    auto& speaker = level.s.script<Level9>("Speaker");
    for (int i = 0; i < 5; ++i) speaker.Win();
    level.s.frames(1);
    EXPECT_TRUE(level.monsterGone());
    for (int i = 0; i < 5; ++i) {
        speaker.Win();
        level.s.frames(1);
    }
    level.s.wait(2);
    EXPECT_TRUE(level.s.won());
    EXPECT_TRUE(level.monsterGone());  // the helper sits on the monster and went with it
}

TEST(Level18_Level9, TheHelpersClickChangesNothing) {
    Speaker level;
    level.s.script<Level9Helper>("Monster").Click();
    level.s.frames(2);
    EXPECT_FALSE(level.monsterGone());
    EXPECT_FLOAT_EQ(level.scale(), 0.25f);
}

}  // namespace
}  // namespace trickery
