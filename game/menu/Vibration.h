#pragma once

namespace eng {
class World;
}

namespace trickery {

/// The one vibration call of the game; it follows the stored switch at the moment it is made.
class Vibration {
  public:
    /// One vibration of the device's standard length, unless "Vibration" reads exactly 1.
    static void Vibrate(eng::World& world);
};

}  // namespace trickery
