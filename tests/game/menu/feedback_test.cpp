// Wrong-tap marker, tap effect and the interstitial pacing timer on the feedback prefab.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "engine/audio.h"
#include "engine/render.h"
#include "menu/BadAnswerClick.h"
#include "menu/TouchEffectHelper.h"
#include "menu_world.h"

namespace {

using menutest::MenuWorld;
using trickery::BadAnswerClick;

// Counts the live, active children of "Markers" with this name. The destroyed() test leaves out an
// object that is marked destroyed but still listed among the children.
int copiesOf(const MenuWorld& w, const std::string& name) {
    int n = 0;
    for (eng::Object* c : w.obj("Markers").children())
        if (!c->destroyed() && c->name() == name && c->activeSelf()) ++n;
    return n;
}

// Unlike copiesOf, this also accepts an inactive child, and it returns null when there is none, so
// the tests check the count before they use the result.
eng::Object* firstCopy(const MenuWorld& w, const std::string& name) {
    for (eng::Object* c : w.obj("Markers").children())
        if (!c->destroyed() && c->name() == name) return c;
    return nullptr;
}

// Every test starts from a freshly loaded feedback scene that has run two frames before the first
// touch. A failed load stops in SetUp, and the test body is then not run.
struct Feedback : ::testing::Test {
    MenuWorld w;
    void SetUp() override {
        ASSERT_TRUE(w.load("feedback.json"));
        w.frames(2);
    }
};

TEST_F(Feedback, WrongTapShowsMarkerWithSoundAndVibrationForOneSecond) {
    w.tap({200, 1000});
    ASSERT_EQ(copiesOf(w, "BadMarker"), 1);
    eng::Object* marker = firstCopy(w, "BadMarker");
    // The marker lives in world space, so its position is projected back to pixels and compared
    // with the finger's, within half a pixel.
    eng::Vec2 at = w.world.camera().worldToScreen(marker->position().xy());
    EXPECT_NEAR(at.x, 200, 0.5);
    EXPECT_NEAR(at.y, 1000, 0.5);
    EXPECT_EQ(w.count("\"clip\":\"wrong\""), 1);
    EXPECT_EQ(w.device.vibrations, 1);
    EXPECT_EQ(copiesOf(w, "TapEffect"), 1);
    w.frames(30);
    EXPECT_GT(marker->localScale().x, 0.9f) << "the clip brings the marker to its size";
    EXPECT_EQ(copiesOf(w, "TapEffect"), 1);
    // At 60 frames a second the waits add up after the tap: 30 frames is 0.5 s with the effect
    // still there, 40 is about 0.67 s with it gone, and 65 is about 1.08 s, past the marker's
    // second.
    w.frames(10);
    EXPECT_EQ(copiesOf(w, "TapEffect"), 0) << "the tap effect lives about 0.6 s";
    w.frames(25);
    EXPECT_EQ(copiesOf(w, "BadMarker"), 0);
}

TEST_F(Feedback, QuickTapsEachGetTheirOwnMarker) {
    w.tap({200, 1000});
    // A tap takes two frames, so the second lands well within the first marker's second. Both must
    // then exist, rather than one marker being moved or replaced.
    w.tap({800, 1500});
    EXPECT_EQ(copiesOf(w, "BadMarker"), 2);
    EXPECT_EQ(w.device.vibrations, 2);
}

// A press at `from` lifted at `to`, both in screen pixels, with the feedback it should leave. A
// swipe leaves nothing, a tap on a target leaves the effect alone, and a tap on empty space leaves
// both.
struct Gesture {
    const char* what;
    eng::Vec2 from, to;
    bool marker, effect;
};

TEST_F(Feedback, GesturesAndTargets) {
    // The circle's centre is at x 540, so 640 is 100 px away and 660 is 120 px away. Distance
    // alone does not make a swipe: 60 px along one axis does, while 80 px along both is still a
    // tap.
    const Gesture cases[] = {
        {"tap on an interface object with a collider", {540, 360}, {540, 360}, false, true},
        {"tap on a button", {840, 360}, {840, 360}, false, true},
        {"tap on a world collider", {540, 1344}, {540, 1344}, false, true},
        {"tap 100 px from a circle of 96 px: inside the tolerance",
         {640, 1344},
         {640, 1344},
         false,
         true},
        {"tap 120 px from the circle", {660, 1344}, {660, 1344}, true, true},
        {"60 px down and 10 sideways is a swipe", {300, 900}, {310, 960}, false, false},
        {"60 px sideways is a swipe", {300, 900}, {360, 900}, false, false},
        {"40 px down is a tap", {300, 900}, {300, 940}, true, true},
        {"80 px right and down is a tap", {300, 900}, {380, 980}, true, true},
    };
    for (const Gesture& g : cases) {
        SCOPED_TRACE(g.what);
        // The device's counter runs over the whole test, so each case looks at the difference.
        int vib = w.device.vibrations;
        w.swipe(g.from, g.to);
        EXPECT_EQ(copiesOf(w, "BadMarker"), g.marker ? 1 : 0);
        EXPECT_EQ(copiesOf(w, "TapEffect"), g.effect ? 1 : 0);
        if (g.marker) {
            eng::Vec2 at =
                w.world.camera().worldToScreen(firstCopy(w, "BadMarker")->position().xy());
            // Uses the lift point, which matters in the cases where the finger moved: the marker
            // belongs where the finger left the screen.
            EXPECT_NEAR(at.x, g.to.x, 0.5);
            EXPECT_NEAR(at.y, g.to.y, 0.5);
        }
        EXPECT_EQ(w.device.vibrations - vib, g.marker ? 1 : 0);
        // Lets both copies expire, since the counts above are absolute and a leftover would be
        // charged to the next case.
        w.seconds(1.1);
    }
}

TEST_F(Feedback, SwitchesAreReadWhenTheMarkerShows) {
    // Stored 1 means off and 0 means on. The scene is not reloaded between taps, so each change
    // must take effect at the next marker. Both counts are running totals, so an unchanged number
    // means that tap was silent.
    w.prefs.setInt("Sound", 1);
    w.tap({200, 1000});
    EXPECT_EQ(w.count("\"clip\":\"wrong\""), 0);
    EXPECT_EQ(w.device.vibrations, 1);
    w.prefs.setInt("Sound", 0);
    w.prefs.setInt("Vibration", 1);
    w.tap({200, 1000});
    EXPECT_EQ(w.count("\"clip\":\"wrong\""), 1);
    EXPECT_EQ(w.device.vibrations, 1);
    w.prefs.setInt("Vibration", 2);  // only exactly 1 silences
    w.tap({200, 1000});
    EXPECT_EQ(w.device.vibrations, 2);
}

TEST_F(Feedback, ClosedGateKeepsTapEffectsOnly) {
    BadAnswerClick::canShowX = false;
    w.tap({200, 1000});
    EXPECT_EQ(copiesOf(w, "BadMarker"), 0);
    EXPECT_EQ(copiesOf(w, "TapEffect"), 1);
    // MenuWorld resets the gate only when it is built and destroyed, not in load(), so the scene
    // itself must have opened it again.
    ASSERT_TRUE(w.load("feedback.json"));
    w.frames(2);
    EXPECT_TRUE(BadAnswerClick::canShowX) << "every level start opens the gate";
}

TEST_F(Feedback, ColliderMadeAfterStartCountsAsEmpty) {
    eng::Object* late = w.world.create("Late");
    late->setPosition({-1, 2, 0});
    late->add<eng::CircleCollider>()->radius = 0.5f;
    w.frames(2);
    eng::Vec2 s = w.world.camera().worldToScreen({-1, 2});
    // The tap hits the centre of the new circle and still counts as a miss, so objects that must
    // not draw a marker need their collider by the time the scene starts.
    w.tap(s);
    EXPECT_EQ(copiesOf(w, "BadMarker"), 1);
}

TEST_F(Feedback, PacingTimerCountsScaledTime) {
    BadAnswerClick* b = BadAnswerClick::Instance;
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->CanShowAds);
    w.seconds(60);
    w.world.setTimeScale(0);
    w.seconds(60);
    EXPECT_FALSE(b->CanShowAds) << "a paused game does not count";
    w.world.setTimeScale(1);
    // 60 s and 31 s of running time make 91 s, and the paused 60 s in between adds nothing. With
    // the 89 s check below, this places the limit between 89 and 91 s.
    w.seconds(31);
    EXPECT_TRUE(b->CanShowAds);
    // The reset must clear the elapsed time as well as the flag; otherwise the flag would return
    // long before the 89 s check.
    b->ResetTimer();
    EXPECT_FALSE(b->CanShowAds);
    w.seconds(89);
    EXPECT_FALSE(b->CanShowAds);
    w.seconds(2);
    EXPECT_TRUE(b->CanShowAds);
}

TEST_F(Feedback, InstanceFollowsTheScene) {
    // Sets the flag on the old scene's instance first, so a clear flag after the reload shows that
    // neither it nor its time was carried over.
    w.seconds(91);
    ASSERT_TRUE(BadAnswerClick::Instance->CanShowAds);
    ASSERT_TRUE(w.load("feedback.json"));
    w.frames(1);
    ASSERT_NE(BadAnswerClick::Instance, nullptr);
    EXPECT_FALSE(BadAnswerClick::Instance->CanShowAds) << "a new level starts a new period";
}

// The tap ripple must read on the day background (cream) and on the night one (ink blue): some
// ring of its art, at the ripple's starting alpha, stands out from each by at least 3 : 1.
struct Rgb {
    double r, g, b;
};

// Expects "#RRGGBB" and scales each channel to 0..1: in "#F4EBD9" the first pair is 244, giving
// about 0.957.
Rgb hexColor(const std::string& hex) {
    auto c = [&](int i) { return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0; };
    return {c(0), c(1), c(2)};
}

// Channels are converted to linear light before they are weighted, because the hex values are
// gamma-encoded.
double luminance(Rgb c) {
    auto lin = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// Works in either argument order and ranges from 1 for equal colours to 21 for black on white.
double contrast(Rgb a, Rgb b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(TapRipple, OneRingStandsOutOnTheDayAndTheNightBackground) {
    MenuWorld w;
    ASSERT_TRUE(w.load("feedback.json"));
    auto* image = w.obj("TapEffect").get<eng::Image>();
    ASSERT_NE(image, nullptr);
    auto svg = w.world.assets().read("art/" + image->art);
    ASSERT_TRUE(svg.has_value()) << image->art;
    const double startAlpha = 0.8;  // the clip "TapRipple" starts at this alpha
    // Matches only when stroke comes before stroke-opacity inside the same tag. A ring written the
    // other way round, or without an opacity, is not considered.
    std::regex ring(R"re(stroke="(#[0-9A-Fa-f]{6})"[^>]*stroke-opacity="([0-9.]+)")re");
    for (const char* background : {"#F4EBD9", "#1D2545"}) {
        SCOPED_TRACE(background);
        Rgb bg = hexColor(background);
        // Starts again at 1 for each background, so different rings may satisfy the two. If no
        // ring matches, it stays 1 and the check fails.
        double best = 1;
        for (auto it = std::sregex_iterator(svg->begin(), svg->end(), ring);
             it != std::sregex_iterator(); ++it) {
            Rgb c = hexColor((*it)[1]);
            double a = std::stod((*it)[2]) * startAlpha;
            // Blends the ring over the background as it appears on screen. A ring of opacity 0.5
            // gets a = 0.4, so 60 % of the background shows through.
            Rgb seen{c.r * a + bg.r * (1 - a), c.g * a + bg.g * (1 - a), c.b * a + bg.b * (1 - a)};
            best = std::max(best, contrast(seen, bg));
        }
        EXPECT_GE(best, 3.0);
    }
}

}  // namespace
