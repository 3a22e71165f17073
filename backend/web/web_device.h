#pragma once
// Device services in the browser: vibration (or a shake of the picture), links in a new tab
// with the store's web page for store links, the share sheet or the clipboard with a toast, and
// the system language from the browser's preferred languages.
#include <string>

#include "engine/device.h"
#include "sdl/feedback.h"

namespace eng {
class World;
}

namespace web {

class WebDevice : public eng::Device {
  public:
    explicit WebDevice(sdl::Feedback& feedback) : feedback_(feedback) {}
    void attach(eng::World& world) { world_ = &world; }

    void vibrate() override;
    void openUrl(const std::string& address) override;
    void share(const std::string& text) override;
    std::string systemLanguage() override;

  private:
    std::string storePage() const;

    sdl::Feedback& feedback_;
    eng::World* world_ = nullptr;
    std::string language_;
};

}  // namespace web
