#pragma once
// Device services on SDL: haptics or a picture shake, URLs with a store-page fallback (and the
// clipboard with a toast when no browser opens), share to the clipboard with a toast, the system
// language from the preferred locales.
#include <SDL.h>

#include <functional>
#include <string>

#include "engine/device.h"
#include "sdl/feedback.h"

namespace eng {
class World;
}

namespace sdl {

class SdlDevice : public eng::Device {
  public:
    explicit SdlDevice(Feedback& feedback);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;
    void attach(eng::World& world) { world_ = &world; }
    /// Reports `language` instead of the one the system's locales give.
    void setSystemLanguage(std::string language) { language_ = std::move(language); }
    /// Replaces the system's opener (tests: a system with no browser); returns 0 when opened.
    void setUrlOpener(std::function<int(const std::string&)> opener) {
        opener_ = std::move(opener);
    }

    /// SDL_OpenURL, which fails where nothing could open the address; 0 when asked to open.
    static int systemOpener(const std::string& address);

    void vibrate() override;
    void openUrl(const std::string& address) override;
    void share(const std::string& text) override;
    std::string systemLanguage() override;
    void setOrientation(eng::Orientation o) override;
    void setAutoRotation(bool portrait, bool upsideDown, bool left, bool right) override;

  private:
    std::string storePage() const;
    int language() const;  ///< the game's: 1 Russian, 0 English
    bool copy(const std::string& text);
    void log(const std::string& message) const;

    Feedback& feedback_;
    eng::World* world_ = nullptr;
    SDL_Haptic* haptic_ = nullptr;
    std::string language_;
    /// What auto-rotation may turn to; until the game says, any way.
    std::string rotations_ = "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight";
    std::function<int(const std::string&)> opener_ = systemOpener;
};

}  // namespace sdl
