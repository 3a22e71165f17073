#pragma once
// Where the local analytics events are kept: one JSON line per event in "analytics.jsonl" in the
// preference folder, {"time":UTC,"service":..,"name":..,"params":{..}}. Nothing leaves the
// device. Until the folder is set (no preference folder: tests, scripts without --prefs),
// events reach only the trace.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {
class FileSystem;
class World;
}  // namespace eng

namespace trickery {

class AnalyticsFiles {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    /// Past this size the file keeps only its newest half.
    static constexpr std::uint64_t kMaxBytes = 1 << 20;

    /// The preference folder; set by the start-up code that opens the preference store.
    static inline std::string folder;

    /// The events file in `dir`.
    static std::string pathIn(const std::string& dir) { return dir + "/" + kFileName; }

    /// Records one event with the current wall-clock time (nothing when no folder is set); a
    /// failed write is logged.
    static void record(eng::World& world, const char* service, const std::string& name,
                       const nlohmann::ordered_json& params);

    /// Appends `line` to the events file at `path`. When the file then exceeds `bound` bytes it is
    /// rewritten, through a temp file and a rename, with the newest whole lines that fit in half
    /// of it. False with `error` when a write fails.
    static bool appendBounded(eng::FileSystem& files, const std::string& path,
                              std::string_view line, std::uint64_t bound, std::string* error);

    /// The newest whole lines of `data` that fit in `budget` bytes, oldest first.
    static std::string newestLines(std::string_view data, std::uint64_t budget);
};

}  // namespace trickery
