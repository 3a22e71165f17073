// The backend's pure parts: where the screen sits in a window, locale names, the window file,
// the size an SVG declares, the time a frame may spend preparing art.
#include <gtest/gtest.h>

#include <cmath>

#include "sdl/frame_budget.h"
#include "sdl/languages.h"
#include "sdl/letterbox.h"
#include "sdl/svg_size.h"
#include "sdl/window_state.h"

namespace {

// The scale is the smaller of width / 1080 and height / 1920, and the spare room is split evenly
// between two bars. At 2000 x 1920 the scale is 1, the screen takes 1080 of the 2000 pixels, and
// the remaining 920 leave 460 on each side.
TEST(Letterbox, FitsThePortraitScreenCentredWithBars) {
    struct Case {
        int w, h;
        float scale, x, y;
    };
    for (const Case& c : {Case{1080, 1920, 1, 0, 0}, Case{540, 960, 0.5f, 0, 0},
                          Case{2000, 1920, 1, 460, 0},   // bars left and right
                          Case{1080, 2400, 1, 0, 240},   // bars above and below
                          Case{2160, 3840, 2, 0, 0}}) {  // a high-DPI drawable
        sdl::Letterbox b = sdl::fitScreen(c.w, c.h);
        EXPECT_FLOAT_EQ(b.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(b.x, c.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(b.y, c.y) << c.w << "x" << c.h;
    }
}

// The odd window size gives a scale of about 0.522 (1003 / 1920) and bars at the sides, so neither
// the scale nor the offset is a round number that could hide an error in one direction of the
// mapping. One window pixel is about 1.9 logical pixels here, which is why the centre is only
// checked to within 2.
TEST(Letterbox, OutputAndLogicalPixelsMapBothWays) {
    sdl::Letterbox b = sdl::fitScreen(1501, 1003);
    for (eng::Vec2 p : {eng::Vec2{0, 0}, eng::Vec2{1080, 1920}, eng::Vec2{333.5f, 1200}}) {
        eng::Vec2 back = b.toLogical(b.toOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // The window's centre is the screen's centre.
    eng::Vec2 mid = b.toLogical({1501 / 2.0f, 1003 / 2.0f});
    EXPECT_NEAR(mid.x, 540, 2);
    EXPECT_NEAR(mid.y, 960, 2);
}

// The displays are limited in different ways: the first two by height, the 600 x 2000 one by
// width, where a full-width window would be about 1066 high. The tolerance on the aspect leaves
// room for rounding to whole pixels: 1066 / 600 is 1.7767 against 1.7778.
TEST(Letterbox, DefaultWindowIsPortraitAndFitsTheDisplay) {
    for (auto [w, h] : {std::pair{1920, 1040}, std::pair{1280, 1024}, std::pair{600, 2000}}) {
        sdl::Size s = sdl::defaultWindowSize(w, h);
        EXPECT_LE(s.w, w);
        EXPECT_LE(s.h, h);
        EXPECT_NEAR(static_cast<float>(s.h) / s.w, 1920.0f / 1080.0f, 0.01f) << w << "x" << h;
    }
}

// Only the language part of a code counts: letter case, a region after "_" or "-" and an encoding
// after "." make no difference. An unknown code and an empty one both give an empty name, not a
// guess.
TEST(Languages, LocaleCodesBecomeEnglishNames) {
    struct Case {
        const char* code;
        const char* name;
    };
    for (const Case& c : {Case{"ru", "Russian"}, Case{"en", "English"}, Case{"RU", "Russian"},
                          Case{"ru_RU.UTF-8", "Russian"}, Case{"pt-BR", "Portuguese"},
                          Case{"uk", "Ukrainian"}, Case{"zh_TW", "Chinese"}, Case{"de", "German"},
                          Case{"nb", "Norwegian"}, Case{"xx", ""}, Case{"", ""}})
        EXPECT_EQ(sdl::languageName(c.code), c.name) << c.code;
}

// The list is not searched for the first known name: {"eo", "en"} gives "Unknown" although English
// comes second. An empty list is a different case from an unrecognised locale and falls back to
// English.
TEST(Languages, TheFirstPreferredLocaleDecidesAndUnknownMatchesNothing) {
    EXPECT_EQ(sdl::systemLanguageFrom({"ru", "en"}), "Russian");
    EXPECT_EQ(sdl::systemLanguageFrom({"en", "ru"}), "English");
    EXPECT_EQ(sdl::systemLanguageFrom({"en_GB"}), "English");
    EXPECT_EQ(sdl::systemLanguageFrom({"eo", "en"}), "Unknown");
    EXPECT_EQ(sdl::systemLanguageFrom({"C"}), "Unknown");
    EXPECT_EQ(sdl::systemLanguageFrom({}), "English");
}

// A negative x is a legitimate window position and has to survive the round trip. That is why a
// missing position is an empty optional, while a missing size can simply be 0.
TEST(WindowState, RoundTripsAndRejectsWhatItCannotUse) {
    sdl::WindowState s;
    s.x = -40;
    s.y = 20;
    s.w = 600;
    s.h = 1066;
    s.fullscreen = true;
    s.hintShown = true;
    sdl::WindowState back = sdl::parseWindowState(sdl::formatWindowState(s));
    EXPECT_EQ(back.x, -40);
    EXPECT_EQ(back.y, 20);
    EXPECT_EQ(back.w, 600);
    EXPECT_EQ(back.h, 1066);
    EXPECT_TRUE(back.fullscreen);
    EXPECT_TRUE(back.hintShown);

    // Each of these must give the defaults as a whole. In the fourth the x of 3 would be usable by
    // itself, but the bad width discards it too; in the last a width in quotes is no number, and a
    // fullscreen of 1 is not taken for true.
    for (const char* bad : {"", "not json", "[1,2]", R"({"w": -5, "h": 100, "x": 3})",
                            R"({"w": "600", "h": 900, "fullscreen": 1})"}) {
        sdl::WindowState d = sdl::parseWindowState(bad);
        EXPECT_FALSE(d.x.has_value()) << bad;
        EXPECT_EQ(d.w, 0) << bad;
        EXPECT_FALSE(d.fullscreen) << bad;
        EXPECT_FALSE(d.hintShown) << bad;
    }
}

// Width and height win over the viewBox when both are plain or px lengths; percentages say nothing
// about a natural size, so the viewBox decides. The stroke-width case guards against matching
// "width" inside a longer attribute name, and the second case covers single quotes, commas and an
// XML declaration before the root tag.
TEST(SvgSize, ReadsSizeOrViewBoxFromTheRootTag) {
    struct Case {
        const char* svg;
        float w, h;  // 0: none
    };
    for (const Case& c : {
             Case{R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)", 200, 100},
             Case{R"(<?xml version="1.0"?><svg viewBox='10,10, 64 32'>)", 64, 32},
             Case{R"(<svg width="120px" height="60" viewBox="0 0 10 10">)", 120, 60},
             Case{R"(<svg width="100%" height="100%" viewBox="0 0 30 40">)", 30, 40},
             Case{R"(<svg stroke-width="3" viewBox="0 0 50 50">)", 50, 50},
             Case{R"(<svg>)", 0, 0},
             Case{"no picture here", 0, 0},
         }) {
        auto got = sdl::svgNaturalSize(c.svg);
        if (c.w == 0) {
            EXPECT_FALSE(got.has_value()) << c.svg;
            continue;
        }
        // This has to stop the test, since the lines below dereference the optional.
        ASSERT_TRUE(got.has_value()) << c.svg;
        EXPECT_FLOAT_EQ(got->x, c.w) << c.svg;
        EXPECT_FLOAT_EQ(got->y, c.h) << c.svg;
    }
}

// A request fixes one side and leaves the other 0, to follow from the picture's aspect. The side
// fixed is the one needing the larger scale: 200 x 100 drawn at 200 x 400 needs 1 across and 4
// down, so the height is 400 and the width comes out as 800.
TEST(SvgSize, RasterRequestCoversTheDrawnSizeInBothDirections) {
    // A square picture stretched to 300 x 100 is rasterised 300 wide (and so 300 high).
    sdl::RasterRequest wide = sdl::rasterRequest({100, 100}, 300, 100, 4096);
    EXPECT_EQ(wide.width, 300);
    EXPECT_EQ(wide.height, 0);
    sdl::RasterRequest tall = sdl::rasterRequest({200, 100}, 200, 400, 4096);
    EXPECT_EQ(tall.width, 0);
    EXPECT_EQ(tall.height, 400);
    // The area limit passed here is the side limit squared, so only the side limit bites and the
    // square reaches 4096. Under the default area limit the same request stops at 2896, as the
    // next test shows.
    sdl::RasterRequest huge = sdl::rasterRequest({100, 100}, 90000, 90000, 4096, 4096.0 * 4096);
    EXPECT_EQ(huge.width, 4096);
}

// The pixels the rasteriser makes for a request: it keeps the aspect, rounding the other side up.
double rasterArea(eng::Vec2 natural, sdl::RasterRequest r) {
    // A side of 0 is worked out from the other. The 64 x 32 picture requested 128 high becomes 64
    // * 128 / 32 = 256 wide.
    double w = r.width ? r.width : std::ceil(natural.x * r.height / natural.y);
    double h = r.height ? r.height : std::ceil(natural.y * r.width / natural.x);
    return w * h;
}

// For the extremely wide picture the height needs the larger scale, but 100 high would mean about
// ten thousand million pixels across. The request therefore switches to the width, capped at 4096,
// and the height rounds up to 1.
TEST(SvgSize, RasterRequestIsCappedByAreaAsWellAsBySide) {
    const struct {
        const char* what;
        eng::Vec2 natural;
        int wantW, wantH;
        sdl::RasterRequest expected;
    } cases[] = {
        // viewBox "0 0 99999999 1" drawn 300 x 100: once 1 high and 99999999 wide (655 MB).
        {"extremely wide", {99999999.0f, 1}, 300, 100, {4096, 0}},
        {"extremely tall", {1, 99999999.0f}, 100, 300, {0, 4096}},
        {"square drawn huge", {100, 100}, 90000, 90000, {2896, 0}},
        {"a screen-sized background", {1080, 1920}, 1080, 1920, {1080, 0}},
        {"a small picture", {64, 32}, 128, 128, {0, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sdl::RasterRequest r = sdl::rasterRequest(c.natural, c.wantW, c.wantH, 4096);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
        // Rounding the other side up adds less than one row or column, and no side here is longer
        // than 4096, hence the slack.
        EXPECT_LE(rasterArea(c.natural, r), sdl::kMaxRasterArea + 4096);
    }
    // A viewBox no float holds is no size at all.
    EXPECT_FALSE(sdl::svgNaturalSize(R"(<svg viewBox="0 0 1e39 1">)").has_value());
    // The width is beyond the range of a float and the viewBox holds no numbers to fall back on,
    // so there is no size.
    EXPECT_FALSE(sdl::svgNaturalSize(R"(<svg width="1e39" height="5" viewBox="0 0 a b">)"));
}

TEST(FrameBudget, IsAShareOfTheUsualFrameAndForgetsAHitch) {
    sdl::FrameBudget b;
    EXPECT_DOUBLE_EQ(b.seconds(), sdl::FrameBudget::kMost);  // nothing drawn yet
    for (int i = 0; i < 40; ++i) b.frame(0.002);
    EXPECT_NEAR(b.seconds(), 0.4 * 0.002, 1e-9);
    b.frame(0.050);  // a load: one frame of it does not move the budget
    EXPECT_NEAR(b.seconds(), 0.4 * 0.002, 1e-9);
    for (int i = 0; i < 40; ++i) b.frame(0.0001);  // a nearly empty scene
    EXPECT_DOUBLE_EQ(b.seconds(), sdl::FrameBudget::kLeast);
    for (int i = 0; i < 40; ++i) b.frame(0.030);  // a slow machine
    EXPECT_DOUBLE_EQ(b.seconds(), sdl::FrameBudget::kMost);
}

}  // namespace
