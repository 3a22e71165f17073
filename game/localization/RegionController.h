#pragma once
// The stored region choice ("RegionType"); nothing else in the game reads it.
#include <functional>
#include <utility>
#include <vector>

namespace eng {
class World;
}

namespace trickery {

class RegionController {
  public:
    using Handler = std::function<void()>;
    static int SelectedRegion(eng::World& world);
    /// Stores `value` and notifies every handler, unless it is already the stored one.
    static void SetSelectedRegion(eng::World& world, int value);
    /// The change notification; the returned id removes the handler again.
    static int subscribe(Handler h);
    static void unsubscribe(int id);
    static inline std::vector<std::pair<int, Handler>> OnSelectRegion;

  private:
    static inline int nextId_ = 1;
};

}  // namespace trickery
