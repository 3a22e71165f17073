/*
 * Turns the JSON-lines events file into counts per level and prints them as a table.
 * tallyAnalytics cuts the text into lines, and count files each one under a level, as other or as
 * unreadable, or drops it when it is blank or a social copy. formatAnalyticsReport then prints the
 * rows in rising level order, because the map is sorted, and adds the totals.
 */
#include "services/AnalyticsReport.h"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "LevelCount.h"

namespace trickery {

namespace {

// The level of "PREFIX" + N when `name` is exactly that with N a level number, else 0.
int levelOf(const std::string& name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    int level = 0;
    const char* begin = name.data() + prefix.size();
    const char* end = name.data() + name.size();
    auto [p, ec] = std::from_chars(begin, end, level);
    // The number must take up the whole rest of the name: "3x" stops at the x and gives 0, as do
    // an overflowing number and one outside 1 to kLevelCount.
    if (ec != std::errc() || p != end || level < 1 || level > kLevelCount) return 0;
    return level;
}

struct Counted {
    const char* service;
    const char* prefix;
    int LevelTally::*count;
};

// The prefixes must match the senders' names letter for letter, capitals included; a readable
// event that matches none is counted as other.
constexpr Counted kCounted[] = {
    {"attribution", "Level started: ", &LevelTally::starts},
    {"attribution", "Level ended: ", &LevelTally::wins},
    {"attribution", "Advice use: ", &LevelTally::hints},
    {"game", "Level skipped: ", &LevelTally::skips},
};

void count(AnalyticsTally& tally, std::string_view line) {
    if (line.empty()) return;
    // With exceptions off, broken JSON gives a discarded value, which is no object and so is
    // counted as unreadable.
    auto event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_object() || !event.contains("service") || !event["service"].is_string() ||
        !event.contains("name") || !event["name"].is_string()) {
        ++tally.unreadable;
        return;
    }
    const std::string service = event["service"].get<std::string>();
    const std::string name = event["name"].get<std::string>();
    if (service == "social") return;  // a copy of the attribution event
    for (const Counted& c : kCounted) {
        if (service != c.service) continue;
        if (int level = levelOf(name, c.prefix)) {
            // The map adds a zeroed tally at a level's first event; the member pointer then picks
            // the column, so "Level ended: 1" raises levels[1].wins.
            ++(tally.levels[level].*c.count);
            return;
        }
    }
    ++tally.other;
}

}  // namespace

AnalyticsTally tallyAnalytics(std::string_view jsonLines) {
    AnalyticsTally tally;
    while (!jsonLines.empty()) {
        std::size_t end = jsonLines.find('\n');
        count(tally, jsonLines.substr(0, end));
        if (end == std::string_view::npos) break;
        jsonLines.remove_prefix(end + 1);
    }
    return tally;
}

std::string formatAnalyticsReport(const AnalyticsTally& tally) {
    std::string out = "level  starts    wins   skips   hints\n";
    char row[64];
    LevelTally total;
    for (const auto& [level, t] : tally.levels) {
        std::snprintf(row, sizeof row, "%5d %7d %7d %7d %7d\n", level, t.starts, t.wins, t.skips,
                      t.hints);
        out += row;
        total.starts += t.starts;
        total.wins += t.wins;
        total.skips += t.skips;
        total.hints += t.hints;
    }
    if (tally.levels.empty()) out += "(no level events yet)\n";
    std::snprintf(row, sizeof row, "total %7d %7d %7d %7d\n", total.starts, total.wins, total.skips,
                  total.hints);
    out += row;
    if (tally.other) out += std::to_string(tally.other) + " other events\n";
    if (tally.unreadable) out += std::to_string(tally.unreadable) + " unreadable lines skipped\n";
    return out;
}

}  // namespace trickery
