#pragma once
// Device services the game may call. The window backend and the headless runner implement them.
#include <cstdint>
#include <random>
#include <string>

namespace eng {

enum class Orientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

class Device {
  public:
    virtual ~Device() = default;
    /// One short vibration of the platform's standard length.
    virtual void vibrate() {}
    /// Opens an address in the system's browser or store.
    virtual void openUrl(const std::string& /*address*/) {}
    /// The native share sheet with one text.
    virtual void share(const std::string& /*text*/) {}
    /// The system language as an English name: "English", "Russian", ...
    virtual std::string systemLanguage() { return "English"; }
    virtual void setOrientation(Orientation) {}
    virtual void setAutoRotation(bool /*portrait*/, bool /*upsideDown*/, bool /*left*/,
                                 bool /*right*/) {}
};

/// Seeded randomness, so a headless run with --seed is repeatable.
class Random {
  public:
    explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}
    void seed(std::uint32_t s) { engine_.seed(s); }
    /// Integer in [min, max) like the engine's classic Range(int, int); min when max <= min.
    int range(int min, int max);
    /// Float in [min, max].
    float range(float min, float max);
    float value() { return range(0.0f, 1.0f); }

  private:
    std::mt19937 engine_;
};

}  // namespace eng
