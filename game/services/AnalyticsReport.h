#pragma once
// What the events file says about each level: how often it was started, won, skipped and hinted,
// so whoever tunes the levels sees where players get stuck (trickery --analytics-report).
#include <map>
#include <string>
#include <string_view>

namespace trickery {

struct LevelTally {
    int starts = 0, wins = 0, skips = 0, hints = 0;
    bool operator==(const LevelTally&) const = default;
};

struct AnalyticsTally {
    std::map<int, LevelTally> levels;  ///< by level number, only levels with an event
    int unreadable = 0;                ///< lines that are no event (one a crash cut short)
    int other = 0;                     ///< events that count towards no level
};

/// Counts the events of a JSON-lines events file. Each fact is counted once: from the
/// attribution service, which hears every level event (the social one drops those before it
/// has started), and skips from the game's own line.
AnalyticsTally tallyAnalytics(std::string_view jsonLines);

/// The tally as a table, one row per level.
std::string formatAnalyticsReport(const AnalyticsTally& tally);

}  // namespace trickery
