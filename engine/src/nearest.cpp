/*
 * Suggests the closest known name for a misspelt one and lists asset names that can serve as
 * candidates. nearestName() scores candidates with distance() and keeps the lowest score within a
 * limit; nearestHint() wraps the result as text to append to a message. An empty result means
 * nothing was close enough.
 */
#include "engine/nearest.h"

#include <algorithm>
#include <cctype>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/world.h"

namespace eng {

namespace {

// Edit distance in half steps: a letter that differs only in case costs 1, any other edit 2.
int distance(std::string_view a, std::string_view b) {
    // Two rows of the table are enough: row[j] is the cost of turning the letters of a taken so
    // far into the first j of b. "Play" to "plan" costs 1 + 2 = 3.
    std::vector<int> row(b.size() + 1), next(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(2 * j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        next[0] = static_cast<int>(2 * i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            char x = a[i - 1], y = b[j - 1];
            int swap = x == y ? 0
                       : std::tolower(static_cast<unsigned char>(x)) ==
                               std::tolower(static_cast<unsigned char>(y))
                           ? 1
                           : 2;
            next[j] = std::min({row[j] + 2, next[j - 1] + 2, row[j - 1] + swap});
        }
        std::swap(row, next);
    }
    return row[b.size()];
}

}  // namespace

std::string nearestName(std::string_view name, const std::vector<std::string>& candidates) {
    // Up to a third of the letters wrong (at least two edits): beyond that it is another name.
    int limit = 2 * std::max<int>(2, static_cast<int>(name.size()) / 3);
    // Four letters allow a score of 4 and twelve allow 8. Starting one above the limit lets a
    // score equal to it pass, and on a tie the earlier candidate stays.
    int best = limit + 1;
    std::string found;
    for (const std::string& c : candidates) {
        if (c == name) continue;
        int d = distance(name, c);
        if (d < best) best = d, found = c;
    }
    return found;
}

std::string nearestHint(std::string_view name, const std::vector<std::string>& candidates) {
    std::string n = nearestName(name, candidates);
    return n.empty() ? std::string{} : " (nearest: \"" + n + "\")";
}

std::vector<std::string> assetNames(World& world, std::string_view kind) {
    // Any kind other than art or sound reads the clips.
    std::string dir = kind == "art" ? "art" : kind == "sound" ? "sounds" : "clips";
    std::string ext = kind == "art" ? "" : kind == "sound" ? ".wav" : ".json";
    std::vector<std::string> out;
    for (std::string f : world.files().listFiles(world.assets().path(dir))) {
        if (!ext.empty()) {
            if (f.size() <= ext.size() || f.compare(f.size() - ext.size(), ext.size(), ext) != 0)
                continue;
            f.resize(f.size() - ext.size());
        }
        out.push_back(std::move(f));
    }
    return out;
}

}  // namespace eng
