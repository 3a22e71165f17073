// The window build's device services: what it asks of SDL for the screen's orientation, what
// Rate does with no browser, and the language of its toasts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "sdl/overlay.h"
#include "sdl/sdl_device.h"

namespace {

// SDL returns null for a hint that is not set, and a std::string must not be built from null, so
// unset reads as empty.
std::string orientationHint() {
    const char* h = SDL_GetHint(SDL_HINT_ORIENTATIONS);
    return h ? h : "";
}

// The calls the intro's orientation setter makes for each of its settings.
TEST(SdlDevice, OrientationHintAllowsOnlyWhatTheGameAllows) {
    // `calls` is a plain function pointer, so the lambdas in the table cannot capture anything;
    // all they work on is the device passed in.
    struct Case {
        const char* setting;
        void (*calls)(eng::Device&);
        const char* hint;
    };
    using O = eng::Orientation;
    const Case cases[] = {
        {"Any",
         [](eng::Device& d) {
             d.setAutoRotation(true, true, true, true);
             d.setOrientation(O::AutoRotation);
         },
         "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight"},
        {"Portrait",
         [](eng::Device& d) {
             // The fixed orientation is only a step on the way: the closing AutoRotation replaces
             // it with the set allowed by setAutoRotation. Its first two flags stand for the
             // portrait pair, the last two for the landscape pair.
             d.setOrientation(O::Portrait);
             d.setAutoRotation(true, true, false, false);
             d.setOrientation(O::AutoRotation);
         },
         "Portrait PortraitUpsideDown"},
        {"PortraitFixed", [](eng::Device& d) { d.setOrientation(O::Portrait); }, "Portrait"},
        {"Landscape",
         [](eng::Device& d) {
             d.setOrientation(O::LandscapeLeft);
             d.setAutoRotation(false, false, true, true);
             d.setOrientation(O::AutoRotation);
         },
         "LandscapeLeft LandscapeRight"},
    };
    // The hint belongs to SDL, not to the device, so it outlives each device made here. Every case
    // has to overwrite what the one before it left, and only the value after the last call is
    // compared.
    for (const Case& c : cases) {
        sdl::Feedback feedback;
        sdl::SdlDevice device(feedback);
        c.calls(device);
        EXPECT_EQ(orientationHint(), c.hint) << c.setting;
    }
}

// The platform points at the device and the device is attached to the world, so the two are joined
// in both directions. feedback_ is declared before device_ because device_ is constructed from it.
class DeviceWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL picks its video driver during SDL_VideoInit, so this must come first. The dummy
        // driver needs no display.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_VideoInit(nullptr), 0) << SDL_GetError();  // the clipboard needs video
        SDL_SetClipboardText("");
        eng::Platform p;
        p.prefs = &prefs_;
        p.device = &device_;
        p.assetRoot = TRICKERY_ASSET_DIR;
        p.log = [this](const std::string& m) { logs_.push_back(m); };
        world_ = std::make_unique<eng::World>(p);
        // The world needs the device's address to be built and the device needs the finished
        // world, so attaching comes last.
        device_.attach(*world_);
    }
    void TearDown() override {
        // The world goes while the preferences, the device and the log vector it was given still
        // exist.
        world_.reset();
        SDL_VideoQuit();
    }
    std::string clipboard() {
        char* text = SDL_GetClipboardText();
        std::string s = text ? text : "";
        // SDL hands over an allocated copy of the text, which the caller must release with
        // SDL_free once it has been copied.
        SDL_free(text);
        return s;
    }
    std::string storePage() { return world_->assets().settings().value("StorePageAddress", ""); }

    eng::PrefStore prefs_;
    sdl::Feedback feedback_;
    sdl::SdlDevice device_{feedback_};
    std::vector<std::string> logs_;
    std::unique_ptr<eng::World> world_;
};

// An opener returning non-zero means the page did not open; the address then goes to the clipboard
// and the toast says so in the player's language.
TEST_F(DeviceWorld, RateWithNoBrowserCopiesTheStoreAddressAndSaysSo) {
    std::vector<std::string> tried;
    device_.setUrlOpener([&](const std::string& a) {
        tried.push_back(a);
        return -1;  // nothing can open it
    });
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        prefs_.setInt("Translate", language);
        // Clearing both keeps the second language from passing on what the first one left behind.
        SDL_SetClipboardText("");
        feedback_.toast.clear();
        device_.openUrl("market://details?id=com.trickery.puzzle");
        // Without this, a missing setting would make the clipboard check compare two empty strings
        // and pass.
        ASSERT_FALSE(storePage().empty());
        EXPECT_EQ(clipboard(), storePage());
        EXPECT_EQ(feedback_.toast, sdl::overlayTexts(language).storeCopied);
    }
    EXPECT_EQ(tried, (std::vector<std::string>{storePage(), storePage()}))
        << "a store link is not for a desktop; its web page is tried instead";
    EXPECT_TRUE(logs_.empty());
}

// The opener's 0 means success, so the clipboard must stay as empty as SetUp left it.
TEST_F(DeviceWorld, AnOpenedPageSaysItOpensAndCopiesNothing) {
    std::vector<std::string> opened;
    device_.setUrlOpener([&](const std::string& a) {
        opened.push_back(a);
        return 0;
    });
    device_.openUrl("market://details?id=com.trickery.puzzle");
    EXPECT_EQ(opened, std::vector<std::string>{storePage()});
    EXPECT_EQ(feedback_.toast, sdl::overlayTexts(0).storeOpening) << "the press still answers";
    EXPECT_TRUE(clipboard().empty());
}

TEST_F(DeviceWorld, WithNoXdgOpenOnThePathTheSystemOpenerFails) {
    const char* old = std::getenv("PATH");
    // Copied before PATH changes, since setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("PATH", "/nonexistent", 1);
    int rc = sdl::SdlDevice::systemOpener("https://example.org/");
    // PATH is put back before the result is checked, so a failed check cannot leave later tests
    // without it.
    setenv("PATH", saved.c_str(), 1);
    EXPECT_NE(rc, 0);
}

TEST_F(DeviceWorld, ShareToastSpeaksThePlayersLanguage) {
    // Going back to 0 at the end shows that the language is looked up at each share, not
    // remembered from the first.
    for (int language : {0, 1, 0}) {
        prefs_.setInt("Translate", language);
        device_.share("https://example.org/trickery");
        EXPECT_EQ(clipboard(), "https://example.org/trickery");
        EXPECT_EQ(feedback_.toast, language == 1 ? "Ссылка скопирована" : "Link copied");
    }
}

}  // namespace
