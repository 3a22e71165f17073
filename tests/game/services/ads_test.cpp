// Both ad routes over the house-ads provider, on the real intro and level scenes.
#include <gtest/gtest.h>

#include "../menu/menu_world.h"
#include "engine/render.h"
#include "menu/BadAnswerClick.h"
#include "menu/MenuButtons.h"
#include "services/AdsManager.h"
#include "services/HouseAdPanel.h"
#include "services/HouseAds.h"
#include "services/services.h"
#include "shell/GameManager.h"

namespace {

using menutest::MenuWorld;

struct Ads : ::testing::Test {
    // Every test drives real scenes through this world, which also carries the preferences and the
    // trace of service calls that the tests count.
    MenuWorld w;
    /// The intro runs long enough for the preloads, then level n starts.
    void level(int n, double introSeconds = 1.5) {
        std::string error;
        w.world.setSceneList(eng::readSceneList(w.world.assets(), &error));
        // A failed ASSERT leaves only this helper and not the test that called it, so the failure
        // is recorded and the test's later lines still run.
        ASSERT_TRUE(w.world.loadSceneNow(0));
        w.seconds(introSeconds);
        // Loads begun during the intro drop out here, so later counts cover only what the level's
        // opening and the test itself cause.
        w.trace.clear();
        ASSERT_TRUE(w.world.loadSceneNow(n));
        w.frames(2);
    }
    bool panelUp() { return w.obj("AdPanel").activeSelf(); }
    void closeAd() {
        // Closes through the panel's own method, which before the countdown ends means giving up
        // the reward.
        w.obj("AdPanel").get<trickery::HouseAdPanel>()->Close();
        w.frames(2);
    }
    int balance() { return w.prefs.getInt("BrainX"); }
    // The balance is read when the reward arrives, not when the video is requested. The callback
    // writes only the preference, so KeyText is not refreshed by it.
    void watch() {
        trickery::services().showRewarded([this] { w.prefs.setInt("BrainX", balance() + 1); });
    }
};

TEST_F(Ads, EvenLevelOpensWithTheLoadedInterstitialOddDoesNot) {
    level(2);
    EXPECT_EQ(w.count(R"("call":"show_interstitial","route":"direct","shown":true)"), 1);
    EXPECT_TRUE(panelUp());
    EXPECT_EQ(w.world.time().timeScale, 0) << "the game stands still under the ad";
    closeAd();
    EXPECT_FALSE(panelUp());
    EXPECT_EQ(w.world.time().timeScale, 1);
    EXPECT_EQ(w.count(R"("call":"load_interstitial","route":"direct")"), 1) << "replaced on close";
    w.trace.clear();
    ASSERT_TRUE(w.world.loadSceneNow(3));
    // Level 3 has an ad loaded by now, so staying quiet over 120 frames shows that the odd number,
    // not a missing ad, holds it back.
    w.frames(120);
    EXPECT_EQ(w.count("show_interstitial"), 0);
}

TEST_F(Ads, InterstitialNotYetLoadedShowsNothing) {
    // An intro of 0.2 s ends before the preload does. The request is still traced, with shown
    // false, and is not retried within these frames.
    level(2, 0.2);
    EXPECT_EQ(w.count(R"("call":"show_interstitial","route":"direct","shown":false)"), 1);
    EXPECT_FALSE(panelUp());
}

TEST_F(Ads, RewardedWithNoAdReadyThenReady) {
    level(1, 0.1);
    watch();
    w.frames(2);
    EXPECT_FALSE(panelUp());
    EXPECT_EQ(w.count(R"("call":"show_rewarded","route":"direct","shown":false)"), 1);
    EXPECT_EQ(w.count(R"("call":"load_rewarded","route":"direct")"), 1);
    // The failed request started a load of its own, which completes within these 3 s. The balance
    // staying at 0 shows that the old callback is not kept for the new ad.
    w.seconds(3);
    EXPECT_EQ(balance(), 0) << "the failed request grants nothing";
    watch();
    EXPECT_TRUE(panelUp());
    EXPECT_EQ(w.obj("AdCountdown").get<eng::Text>()->text, "5");
    w.seconds(2);
    EXPECT_EQ(w.obj("AdCountdown").get<eng::Text>()->text, "3") << "counts real time while paused";
    // With the 2 s above, 5.2 s have passed against a countdown of 5, so the panel closes by
    // itself and pays.
    w.seconds(3.2);
    EXPECT_FALSE(panelUp());
    EXPECT_EQ(balance(), 1);
    EXPECT_EQ(w.count(R"("ev":"reward")"), 1);
}

TEST_F(Ads, RewardedClosedEarlyGrantsNothing) {
    level(1);
    watch();
    // The panel is closed after 4 of its 5 seconds. The 2 s after that run past the moment the
    // reward was due, so a late payment would be noticed.
    w.seconds(4);
    closeAd();
    w.seconds(2);
    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(w.count(R"("ev":"reward")"), 0);
    EXPECT_EQ(w.world.time().timeScale, 1);
}

TEST_F(Ads, TwoPressesBeforeTheRewardGrantOneHint) {
    level(1);
    int first = 0, second = 0;
    trickery::services().showRewarded([&] { ++first; });
    // The second request takes the place of the first one's callback while one ad is up. After 6 s
    // only the newer callback has run, and only once.
    trickery::services().showRewarded([&] { ++second; });
    w.seconds(6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Ads, VideoAskedForJustBeforeTheNextLevelGoesOnThere) {
    level(1);
    watch();
    w.seconds(1);
    w.world.loadScene(3);  // the win panel's watch-video button moves on at once
    // The load is queued and happens in these frames. The panel and the stopped clock must both
    // outlive the change of scene.
    w.frames(2);
    EXPECT_EQ(w.world.sceneIndex(), 3);
    EXPECT_TRUE(panelUp());
    EXPECT_EQ(w.world.time().timeScale, 0);
    // The countdown goes on from the second already watched: 1 + 4.2 s is past 5.
    w.seconds(4.2);
    EXPECT_FALSE(panelUp());
    EXPECT_EQ(balance(), 1);
    EXPECT_EQ(w.world.time().timeScale, 1);
}

TEST_F(Ads, MenuFirstFormAddsAHintThroughTheManager) {
    level(1);
    auto* menu = w.obj("MainMenu (1)").get<trickery::MenuButtons>();
    menu->ShowVideoByHint();
    EXPECT_EQ(w.count(R"("call":"show_rewarded","route":"manager","shown":true)"), 1);
    // Showing the ad asks at once for its replacement, before the first has finished.
    EXPECT_EQ(w.count(R"("call":"load_rewarded","route":"manager")"), 1);
    w.seconds(5.5);
    EXPECT_EQ(balance(), 1);
    // Unlike the direct callback in watch(), this path also refreshes the displayed balance.
    EXPECT_EQ(w.obj("KeyText").get<eng::Text>()->text, "1");
}

TEST_F(Ads, FailingLoadsReachTheNoAdPaths) {
    std::string error;
    w.world.setSceneList(eng::readSceneList(w.world.assets(), &error));
    ASSERT_TRUE(w.world.loadSceneNow(0));
    auto* house = trickery::HouseAds::find(w.world);
    ASSERT_NE(house, nullptr);
    // The flags are set before the first frame runs, so no load has had time to succeed.
    house->settings.failRewarded = true;
    house->settings.failInterstitial = true;
    house->settings.failBanner = true;
    w.seconds(1.5);
    ASSERT_TRUE(w.world.loadSceneNow(2));
    w.frames(2);
    watch();
    // Longer than a full 5 s video, so a reward given without a panel would show up in the
    // balance.
    w.seconds(7);
    EXPECT_FALSE(panelUp());
    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(w.count(R"("shown":true)"), 0);
    EXPECT_FALSE(w.obj("AdBanner").activeSelf());
}

TEST_F(Ads, BannerShowsInTheBottomStripOnceLoaded) {
    level(1, 0.1);
    EXPECT_EQ(w.count(R"("call":"show_banner","route":"manager","shown":false)"), 1);
    w.seconds(1.2);
    eng::Object& banner = w.obj("AdBanner");
    EXPECT_TRUE(banner.activeSelf()) << "shown when the load completes";
    // Local y from 60 down to -60 lands on screen rows 1800 to 1920, a strip 120 pixels high.
    // Screen y grows downward, and the tap at 1860 hits the strip's middle.
    eng::Vec2 top = w.world.camera().worldToScreen(banner.transformPoint({0, 60}));
    eng::Vec2 bottom = w.world.camera().worldToScreen(banner.transformPoint({0, -60}));
    EXPECT_NEAR(top.y, 1800, 0.5);
    EXPECT_NEAR(bottom.y, 1920, 0.5);
    // A finger on the banner reaches no control above it.
    w.tap({540, 1860});
    EXPECT_EQ(w.count(R"("clip":"click")"), 0);
}

TEST_F(Ads, PacedInterstitialAt90SecondsAroundMenuMapAndHint) {
    // Level 1 is odd, so its opening adds no interstitial and the counts below hold the paced ones
    // alone.
    level(1);
    auto* gm = w.world.findAll<trickery::GameManager>().front();
    w.seconds(30);
    gm->MenuOpen();
    EXPECT_EQ(w.count("show_interstitial"), 0);
    gm->MenuClose();
    // 30 + 61 s puts the next menu opening at 91 s, just past the limit.
    w.seconds(61);
    gm->MenuOpen();
    EXPECT_EQ(w.count(R"("call":"show_interstitial","route":"manager","shown":true)"), 1);
    closeAd();
    gm->MenuClose();
    gm->MenuOpen();
    EXPECT_EQ(w.count("show_interstitial"), 1) << "the next 90 s have just begun";
    EXPECT_FALSE(trickery::BadAnswerClick::Instance->CanShowAds);
    w.seconds(91);
    w.prefs.setInt("BrainX", 1);
    // Opening the hint panel asks for the paced ad as the menu does, again after 91 s.
    gm->Brain();
    EXPECT_EQ(w.count("show_interstitial"), 2);
}

}  // namespace
