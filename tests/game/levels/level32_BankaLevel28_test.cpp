/*
 * Checks a jar that takes four coins and then, once full, turns when two fingers spread on it.
 * Dropped coins raise a static count; the jar compares it on a later frame, and a spread made
 * before that does nothing. Most tests use a small hand-built world and read the count, the clips
 * and the trace of played sounds. The last two play the real scene, where turning the jar spills
 * the coins that give the counter's answer.
 */
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/render.h"
#include "level_scene.h"
#include "level_world.h"
#include "levels/BankaLevel28.h"
#include "levels/Level28Drag.h"
#include "levels/Level31.h"

namespace trickery {
namespace {

// The jar ("Finish") at the origin and four coins in a row above it, each at its home.
struct JarAndCoins : leveltest::LevelWorld {
    // The box spans x -1 to 1 and y -3 to -1; the drop points used in the tests are chosen against
    // these edges.
    eng::Object* jar = solid("Jar", {0, -2}, {2, 2}, "Finish");
    BankaLevel28* banka = jar->add<BankaLevel28>();
    eng::Animation* jarAnim = jar->add<eng::Animation>();
    // Kept as references rather than raw pointers, because a coin is destroyed after it drops and
    // a test must be able to ask whether it still exists.
    std::vector<eng::ObjectRef> coins;
    std::vector<std::string> trace;

    JarAndCoins() {
        jar->add<eng::AudioSource>();
        banka->aus = jar->get<eng::AudioSource>();
        banka->auc = "creak";
        for (int i = 0; i < 4; ++i) {
            // Homes are at x -1.5, -0.5, 0.5 and 1.5. The same point is given to the drag script
            // below, so a coin released outside the jar returns to where it began.
            eng::Vec2 home{-1.5f + i * 1.0f, 2.5f};
            eng::Object* coin = solid("Coin", home, {0.6f, 0.6f});
            coin->add<eng::Image>()->art = "levels/coin.svg";
            coin->add<eng::Animation>();
            coin->add<eng::AudioSource>();
            auto* drag = coin->add<Level28Drag>();
            drag->startPosX = home.x;
            drag->startPosY = home.y;
            drag->sprt = "levels/coin_in_jar.svg";
            drag->aus = coin->get<eng::AudioSource>();
            drag->auc = "coin";
            coins.push_back(coin->ref());
        }
        // Attached before the first frame, so sounds are counted from the very start of the level.
        world.trace().addSink([this](const std::string& l) { trace.push_back(l); });
        frames(1);
    }
    eng::Vec2 at(int i) {
        eng::Vec3 p = coins[i]->position();
        return {p.x, p.y};
    }
    // Presses coin i, carries it to `to` and, unless `keep`, releases it there.
    void carry(int i, eng::Vec2 to, bool release = true) {
        down(0, at(i));
        frames(2);
        move(0, to);
        // Forty frames let the coin catch up with the finger before it is released.
        frames(40);
        if (release) {
            up(0);
            frames(2);
        }
    }
    void drop(int i) {
        carry(i, {0, -2});
        // Lets the dropped coin finish its clip and vanish before the next one is carried.
        run(0.5);
    }
    // The fingers start 60 px apart on the jar and end 220 apart. That is 160 px of growth,
    // comfortably over the 100 that turns a full jar.
    void spread() {
        pxDown(0, {500, 1340});
        pxDown(1, {560, 1340});
        frames(2);
        pxMove(0, {420, 1340});
        pxMove(1, {640, 1340});
        frames(3);
        up(0);
        up(1);
        frames(2);
    }
    int events(const char* part) const { return gametest::linesWith(trace, part); }
};

TEST(Level32_BankaLevel28, ADroppedCoinCountsOnceAndGoes) {
    JarAndCoins level;
    level.carry(0, {0, -2});
    EXPECT_EQ(BankaLevel28::Value, 1);
    EXPECT_EQ(level.coins[0]->get<eng::Image>()->art, "levels/coin_in_jar.svg");
    EXPECT_TRUE(level.coins[0]->get<eng::Animation>()->isPlaying("CoinAnim"));
    EXPECT_EQ(level.events("\"clip\":\"coin\""), 1);
    level.run(0.3);
    EXPECT_FALSE(level.coins[0].get());
    // A further second shows that the vanished coin is not counted again.
    level.run(1);
    EXPECT_EQ(BankaLevel28::Value, 1);
}

// Lying over the jar is not enough while the finger holds the coin; it counts only when free. The
// release point (2, 0.5) is clear of the jar, and so is the way home from there.
TEST(Level32_BankaLevel28, ACoinHeldOverTheJarAndMovedAwayGoesHomeUncounted) {
    JarAndCoins level;
    eng::Vec2 home = level.at(1);
    level.carry(1, {0, -2}, false);
    EXPECT_EQ(BankaLevel28::Value, 0);
    level.move(0, {2, 0.5f});
    level.frames(40);
    level.up(0);
    level.frames(2);
    EXPECT_EQ(BankaLevel28::Value, 0);
    level.run(1.5);
    // Must stop the test on failure, since the position checks below read through the reference.
    ASSERT_TRUE(level.coins[1].get());
    EXPECT_NEAR(level.at(1).x, home.x, 0.05);
    EXPECT_NEAR(level.at(1).y, home.y, 0.05);
    EXPECT_EQ(BankaLevel28::Value, 0);
}

// Released at (0.5, -4.5), below the jar, the coin heads straight up to its home at (0.5, 2.5) and
// passes through the box, which counts like a drop.
TEST(Level32_BankaLevel28, ACoinGlidingHomeThroughTheJarDropsIn) {
    JarAndCoins level;
    level.carry(2, {0.5f, -4.5f});  // below the jar: the way home crosses it
    EXPECT_EQ(BankaLevel28::Value, 0);
    level.run(2);
    EXPECT_EQ(BankaLevel28::Value, 1);
    EXPECT_FALSE(level.coins[2].get());
}

TEST(Level32_BankaLevel28, ThreeCoinsDoNotTurnTheJarTheFourthDoesWithOneSound) {
    JarAndCoins level;
    for (int i = 0; i < 3; ++i) level.drop(i);
    EXPECT_EQ(BankaLevel28::Value, 3);
    // The same spread that turns a full jar later, so the missing coin is the only reason it fails
    // here.
    level.spread();
    EXPECT_FALSE(level.banka->isFinish);
    EXPECT_FALSE(level.jarAnim->isPlaying("Povorot"));
    EXPECT_EQ(level.events("\"clip\":\"creak\""), 0);

    level.drop(3);
    EXPECT_EQ(BankaLevel28::Value, 4);
    // The jar notices the fourth coin on its next frame. From then on isFinish says it is full,
    // not that it has turned.
    level.frames(1);
    EXPECT_TRUE(level.banka->isFinish);
    level.spread();
    EXPECT_TRUE(level.jarAnim->isPlaying("Povorot"));
    EXPECT_EQ(level.events("\"clip\":\"creak\""), 1);
    level.run(3);
    // A second full spread after the clip has had time to end must not replay the sound; val going
    // from 1 to 0 marks the single turn as used.
    level.spread();
    EXPECT_EQ(level.events("\"clip\":\"creak\""), 1);
    EXPECT_EQ(level.banka->val, 0);
}

TEST(Level32_BankaLevel28, ASpreadTooSmallOrWithOneFingerOnTheJarDoesNothing) {
    JarAndCoins level;
    for (int i = 0; i < 4; ++i) level.drop(i);
    level.frames(1);
    // 60 px apart to 150 px apart: 90 px, short of 100.
    level.pxDown(0, {510, 1340});
    level.pxDown(1, {570, 1340});
    level.frames(2);
    level.pxMove(0, {465, 1340});
    level.pxMove(1, {615, 1340});
    level.frames(3);
    level.up(0);
    level.up(1);
    level.frames(2);
    EXPECT_FALSE(level.jarAnim->isPlaying("Povorot"));
    // One finger on the jar, the other beside it.
    level.pxDown(0, {540, 1340});
    level.pxDown(1, {100, 400});
    level.frames(2);
    level.pxMove(0, {640, 1340});
    // The gap between the fingers still grows from about 1038 px to 1221, well over 100, so the
    // spread is refused only because one finger began off the jar.
    level.pxMove(1, {0, 300});
    level.frames(3);
    level.up(0);
    level.up(1);
    level.frames(2);
    EXPECT_FALSE(level.jarAnim->isPlaying("Povorot"));
    EXPECT_EQ(level.banka->value(), 0);
}

TEST(Level32_BankaLevel28, AReplayedLevelStartsWithAnEmptyJar) {
    {
        // The inner scope destroys the first level before the second is built. The static count
        // outlives it at 4, so the new level has to clear it.
        JarAndCoins first;
        for (int i = 0; i < 4; ++i) first.drop(i);
        EXPECT_EQ(BankaLevel28::Value, 4);
    }
    JarAndCoins again;
    EXPECT_EQ(BankaLevel28::Value, 0);
    EXPECT_FALSE(again.banka->isFinish);
    EXPECT_EQ(again.banka->val, 1);
}

// On the real scene: the counter's answer is what the turned jar shows, not what lies on the
// table at the start.
// Level 32 is an even level: an interstitial loaded by an earlier run may cover it first.
void closeAd(leveltest::LevelScene& s) {
    // Gives the ad two frames to appear; without one, nothing is tapped.
    s.frames(2);
    if (s.active("AdPanel")) s.tap("AdCloseButton");
}

// Tries the names prefix1 to prefixN, so n must be at least the highest number in the scene or
// coins are missed.
int activeCoins(leveltest::LevelScene& s, const char* prefix, int n) {
    int shown = 0;
    for (int i = 1; i <= n; ++i) shown += s.active(prefix + std::to_string(i)) ? 1 : 0;
    return shown;
}

TEST(Level32_BankaLevel28, TheCounterAnswerIsTheNumberOfCoinsTheTurnedJarShows) {
    leveltest::LevelScene s(32);
    closeAd(s);
    auto& counter = s.script<Level31>("Counter");
    EXPECT_EQ(activeCoins(s, "Coin", 4), 4);
    // Guards the puzzle itself: counting the coins on the table must give a wrong answer.
    EXPECT_NE(counter.Value, 4.0f);
    for (const char* coin : {"Coin1", "Coin2", "Coin3", "Coin4"}) {
        s.drag(coin, "Jar", 0.5);
        s.wait(0.5);
    }
    EXPECT_EQ(activeCoins(s, "Coin", 4), 0);
    EXPECT_FALSE(s.active("Spill"));
    s.spread("Jar", 60, 260, 0.2);
    s.wait(2);
    int spilled = activeCoins(s, "Spill/SpilledCoin", 20);
    EXPECT_EQ(static_cast<float>(spilled), counter.Value);
    // The answer is entered from the coins actually seen, one tap each, so the scene's spill and
    // the counter's value have to be changed together.
    for (int i = 0; i < spilled; ++i) s.tap("Plus");
    s.tap("Press");
    s.wait(2.4);
    EXPECT_TRUE(s.won());
}

TEST(Level32_BankaLevel28, OnTheSceneThreeCoinsInTheJarDoNotTurnIt) {
    leveltest::LevelScene s(32);
    closeAd(s);
    for (const char* coin : {"Coin1", "Coin2", "Coin3"}) {
        s.drag(coin, "Jar", 0.5);
        s.wait(0.5);
    }
    EXPECT_EQ(BankaLevel28::Value, 3);
    s.spread("Jar", 60, 260, 0.2);
    // As long as the full jar is given to show its spill in the test above.
    s.wait(2);
    EXPECT_FALSE(s.active("Spill"));
    EXPECT_FALSE(s.traced("\"clip\":\"whoosh\""));
}

}  // namespace
}  // namespace trickery
