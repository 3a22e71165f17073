// The settings panel on a real level scene: switches, markers, music, rating, sharing, closing.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/render.h"
#include "menu/MenuButtons.h"
#include "menu/SoundManager2.h"
#include "menu/Vibration.h"
#include "menu_world.h"

namespace {

using menutest::MenuWorld;
using trickery::MenuButtons;

// There is no SetUp, because the stored switches are read at level start and a test must be able
// to set them first. The helpers look objects up by name on each call, so they follow a reloaded
// scene, but they need a level to be loaded.
struct Menu : ::testing::Test {
    MenuWorld w;
    MenuButtons& menu() { return *w.obj("MainMenu (1)").get<MenuButtons>(); }
    // Reads the object's own flag, not its parents', so a marker can be checked while the panel
    // around it is closed.
    bool active(const char* name) { return w.obj(name).activeSelf(); }
    eng::AudioSource& music() { return *w.obj("Audio").get<eng::AudioSource>(); }
    std::string text(const char* name) { return w.obj(name).get<eng::Text>()->text; }
};

TEST_F(Menu, FirstRunStoresTheSwitchesInOrderAndHidesTheMarkers) {
    ASSERT_TRUE(w.startLevel(1));
    std::vector<std::string> order;
    // Other keys are written during the start too, so only the four switches are kept. Later
    // writes of the same keys are allowed, as only the first four entries are compared.
    for (auto& k : w.writes)
        if (k == "Keys" || k == "Music" || k == "Sound" || k == "Vibration") order.push_back(k);
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
              (std::vector<std::string>{"Keys", "Music", "Sound", "Vibration"}));
    // The default of -1 tells a key that was never stored from a stored 0.
    for (const char* k : {"Keys", "Music", "Sound", "Vibration"})
        EXPECT_EQ(w.prefs.getInt(k, -1), 0) << k;
    for (const char* m : {"closeMus", "closeSound", "closeVibr"}) EXPECT_FALSE(active(m)) << m;
    EXPECT_TRUE(music().enabled());
}

TEST_F(Menu, StoredMusicOtherThanZeroIsOffAndNormalised) {
    // Any value but 0 counts as off and is rewritten as 1 at start, so the first press of the
    // switch turns the music on.
    w.prefs.setInt("Music", 7);
    ASSERT_TRUE(w.startLevel(1));
    EXPECT_TRUE(active("closeMus"));
    EXPECT_FALSE(music().enabled());
    EXPECT_EQ(w.prefs.getInt("Music"), 1);
    menu().MusicOn();
    EXPECT_FALSE(active("closeMus"));
    EXPECT_TRUE(music().enabled());
    EXPECT_EQ(w.prefs.getInt("Music"), 0);
}

TEST_F(Menu, SoundSwitchTwiceReturnsToTheStart) {
    // Covers both starting states. The store outlives the scene, so the second pass sets its own
    // value before restarting the level. With 0 first, the presses give 1 and then 0, and the
    // marker shows only at 1.
    for (int first : {0, 1}) {
        SCOPED_TRACE(first);
        w.prefs.setInt("Sound", first);
        ASSERT_TRUE(w.startLevel(1));
        EXPECT_EQ(active("closeSound"), first == 1);
        menu().SoundOn();
        EXPECT_EQ(w.prefs.getInt("Sound"), 1 - first);
        EXPECT_EQ(active("closeSound"), first == 0);
        menu().SoundOn();
        EXPECT_EQ(w.prefs.getInt("Sound"), first);
        EXPECT_EQ(active("closeSound"), first == 1);
    }
}

TEST_F(Menu, VibrationMarkersStartFromTheStoreAndTheSwitchFlipsItsOwn) {
    w.prefs.setInt("Vibration", 1);
    ASSERT_TRUE(w.startLevel(1));
    EXPECT_TRUE(active("closeVibr"));
    // Two distinct markers: start sets closeVibr, the switch flips closeVibr_.
    eng::Object* other = w.world.create("OtherMarker");
    // Pointing closeVibr_ at another object after the start separates the two references. The
    // switch must then change this object and leave closeVibr as the start set it.
    menu().closeVibr_ = other->ref();
    menu().VibrationOn();
    EXPECT_EQ(w.prefs.getInt("Vibration"), 0);
    EXPECT_FALSE(other->activeSelf());
    EXPECT_TRUE(active("closeVibr"));
    menu().VibrationOn();
    EXPECT_EQ(w.prefs.getInt("Vibration"), 1);
    EXPECT_TRUE(other->activeSelf());
}

TEST_F(Menu, SoundPlayersReadTheSwitchWhenTheyPlay) {
    ASSERT_TRUE(w.startLevel(1));
    menu().ClickSound();
    EXPECT_EQ(w.count("\"clip\":\"click\""), 1);
    menu().SoundOn();  // off
    menu().ClickSound();
    // A second player beside the menu's own click. Both must obey the same stored switch, so the
    // counts stay at 1 and 0 while it is off.
    auto* player = trickery::SoundManager2::find(w.world);
    ASSERT_NE(player, nullptr);
    player->GetHintSound();
    EXPECT_EQ(w.count("\"clip\":\"click\""), 1);
    EXPECT_EQ(w.count("\"clip\":\"hint\""), 0);
    menu().SoundOn();  // on again, no reload
    player->GetHintSound();
    EXPECT_EQ(w.count("\"clip\":\"hint\""), 1);
}

TEST_F(Menu, VibrationSkippedOnlyForExactlyOne) {
    // No level is needed, as the call works from the world's store and device alone. Unlike the
    // music switch, where any value but 0 means off, 2 and -1 still vibrate here.
    const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {2, true}, {-1, true}};
    for (auto [stored, vibrates] : cases) {
        int before = w.device.vibrations;
        w.prefs.setInt("Vibration", stored);
        trickery::Vibration::Vibrate(w.world);
        EXPECT_EQ(w.device.vibrations - before, vibrates ? 1 : 0) << stored;
    }
}

TEST_F(Menu, RateAndShareUseTheStoreSettings) {
    ASSERT_TRUE(w.startLevel(1));
    menu().Ocenka_();
    menu().OnShare();
    // Exactly one entry in each list also shows that rating does not share and sharing does not
    // open a page.
    ASSERT_EQ(w.device.urls.size(), 1u);
    EXPECT_EQ(w.device.urls[0], "market://details?id=com.trickery.puzzle");
    ASSERT_EQ(w.device.shares.size(), 1u);
    EXPECT_EQ(w.device.shares[0],
              "https://play.google.com/store/apps/details?id=com.trickery.puzzle");
}

TEST_F(Menu, SecondHintFormAddsOneHintPerRewardAndShowsIt) {
    ASSERT_TRUE(w.startLevel(1));
    // Set after the level has started, so GetBrain must read the balance when called: 3 becomes 4,
    // then 5. A count kept from the start would lose these three hints.
    w.prefs.setInt("BrainX", 3);
    menu().GetBrain();
    menu().GetBrain();
    EXPECT_EQ(w.prefs.getInt("BrainX"), 5);
    EXPECT_EQ(text("KeyText"), "5");
    EXPECT_EQ(w.count("\"clip\":\"hint\""), 2);
}

TEST_F(Menu, CloseHidesTheFaceAndShowsThePlayfield) {
    ASSERT_TRUE(w.startLevel(1));
    w.obj("Main").setActive(true);
    // Hidden by hand first, so that finding it active later proves that closing the menu showed
    // it.
    w.obj("ImagePrefab").setActive(false);
    menu().MenuClose();
    w.frames(30);
    EXPECT_FALSE(active("Main"));
    EXPECT_TRUE(active("MainMenu (1)")) << "the switches' owner stays active";
    EXPECT_TRUE(active("ImagePrefab"));
    // Only about half a second of the level has been played, far short of the pacing period, so
    // closing must not bring up an ad.
    EXPECT_EQ(w.count("show_interstitial"), 0) << "the pacing flag is clear";
}

}  // namespace
