// The overlay's texts in both languages, measured with the real font at the size it draws them:
// the F1 list, its title and footer, the first-run hint and the toasts.
#include "sdl/overlay.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "draw_target.h"

namespace {

// In UTF-8 the Russian letters start with the byte D0 or D1, so one such letter is enough and
// Latin key names may stand beside it. The bound i + 1 < size leaves out a last byte with nothing
// after it and copes with an empty string.
bool cyrillic(const std::string& s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        // Where char is signed, 0xD0 would read as -48 and match neither constant.
        auto c = static_cast<unsigned char>(s[i]);
        if (c == 0xD0 || c == 0xD1) return true;
    }
    return false;
}

class OverlayTexts : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(target_.open(1080, 1920, [](const std::string&) {}));
        // The output has the screen's full logical size, so widths are measured unscaled, in the
        // same units as the overlay's constants.
        target_.painter->begin(sdl::fitScreen(1080, 1920), {1, 1, 1, 1}, {0, 0});
    }
    float width(const std::string& s, float px, bool bold) {
        return target_.painter->labelWidth(s, px, bold);
    }

    sdltest::DrawTarget target_;
};

TEST_F(OverlayTexts, RussianIsSpokenWhenTranslateIsOne) {
    const sdl::OverlayTexts& en = sdl::overlayTexts(0);
    const sdl::OverlayTexts& ru = sdl::overlayTexts(1);
    // Comparing addresses shows that both calls return the very same table, not one with equal
    // texts.
    EXPECT_EQ(&sdl::overlayTexts(7), &en) << "any other value reads as English";
    // This has to stop the test on failure, since the loop below uses one index for both lists.
    ASSERT_EQ(ru.lines.size(), en.lines.size()) << "the same controls in both lists";
    for (const char* s :
         {ru.title, ru.footer, ru.hint, ru.linkCopied, ru.storeOpening, ru.storeCopied})
        EXPECT_TRUE(cyrillic(s)) << s;
    for (std::size_t i = 0; i < ru.lines.size(); ++i)
        EXPECT_TRUE(cyrillic(ru.lines[i].action)) << en.lines[i].action;
    // Guards the helper as well: if it said yes to everything, the checks above would mean
    // nothing.
    EXPECT_FALSE(cyrillic(en.title));
}

TEST_F(OverlayTexts, EveryLineFitsItsColumnInBothLanguages) {
    using O = sdl::Overlay;
    for (int language : {0, 1}) {
        const sdl::OverlayTexts& t = sdl::overlayTexts(language);
        for (const sdl::ControlLine& l : t.lines) {
            // Weight changes width, so each text is measured as it is drawn: keys bold, actions
            // regular.
            EXPECT_LE(width(l.keys, O::kRowPx, true), O::kKeysWidth) << l.keys;
            EXPECT_LE(width(l.action, O::kRowPx, false), O::kActionWidth) << l.action;
        }
        // Title and footer must leave at least 80 of the panel's width free.
        EXPECT_LE(width(t.title, O::kTitlePx, true), O::kPanelWidth - 80) << t.title;
        EXPECT_LE(width(t.footer, O::kFooterPx, false), O::kPanelWidth - 80) << t.footer;
        // A pill is wider than its text by the padding, and the sum is what must stay within the
        // limit.
        for (const char* pill : {t.hint, t.linkCopied, t.storeOpening, t.storeCopied})
            EXPECT_LE(width(pill, O::kPillPx, true) + O::kPillPadding, O::kPillMaxWidth) << pill;
    }
}

}  // namespace
