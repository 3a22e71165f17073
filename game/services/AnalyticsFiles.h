#pragma once
// Where the local analytics sinks keep their events: one JSON line per event, one file per
// service, in the preference folder. Until the folder is set, events reach only the trace.
#include <string>

namespace eng {
class World;
}

namespace trickery {

class AnalyticsFiles {
  public:
    /// The preference folder; set by the start-up code that opens the preference store.
    static inline std::string folder;
    /// Appends `line` to `file` in the folder (nothing when no folder is set).
    static void append(eng::World& world, const std::string& file, const std::string& line);
};

}  // namespace trickery
