/*
 * Appends each analytics event as one JSON line to a local file and keeps that file bounded.
 * record builds the line and passes it to appendBounded, which rewrites the file from newestLines
 * once it has grown past the limit. A failure is logged and goes no further.
 */
#include "services/AnalyticsFiles.h"

#include <chrono>
#include <ctime>

#include "engine/files.h"
#include "engine/world.h"

namespace trickery {

namespace {

std::string utcNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

void AnalyticsFiles::record(eng::World& world, const char* service, const std::string& name,
                            const nlohmann::ordered_json& params) {
    if (folder.empty()) return;
    nlohmann::ordered_json line = {
        {"time", utcNow()}, {"service", service}, {"name", name}, {"params", params}};
    std::string error;
    if (!appendBounded(world.files(), pathIn(folder), line.dump(), kMaxBytes, &error))
        world.log("analytics: " + error);
}

bool AnalyticsFiles::appendBounded(eng::FileSystem& files, const std::string& path,
                                   std::string_view line, std::uint64_t bound, std::string* error) {
    // The new event is on disk before any trimming, so a failed trim never loses it.
    auto size = files.appendLine(path, line, error);
    if (!size) return false;
    if (*size <= bound) return true;
    auto data = files.read(path);
    if (!data) {
        if (error) *error = "cannot read " + path + " to trim it";
        return false;
    }
    // Trimming to half leaves room to grow, so the next rewrite comes only after about another
    // bound / 2 bytes instead of at each event.
    return files.writeDurably(path, newestLines(*data, bound / 2), error);
}

std::string AnalyticsFiles::newestLines(std::string_view data, std::uint64_t budget) {
    // Only whole lines count: a last line without its newline is one a crash cut short.
    std::size_t end = data.rfind('\n');
    if (end == std::string_view::npos) return {};
    std::size_t begin = end + 1;
    while (begin > 0) {
        // begin - 2 steps over the newline that ends the previous line. Take lines of 2, 3 and 4
        // bytes and a budget of 7: the 4-byte line fits, the 3-byte one makes exactly 7, the first
        // would make 9, so the last two are kept.
        std::size_t lineStart = begin >= 2 ? data.rfind('\n', begin - 2) : std::string_view::npos;
        lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
        if (end + 1 - lineStart > budget) break;
        begin = lineStart;
    }
    return std::string(data.substr(begin, end + 1 - begin));
}

}  // namespace trickery
