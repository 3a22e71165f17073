#pragma once
// "Did you mean": the valid name closest to a misspelt one, for load and check messages.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

/// The candidate closest to `name` (edit distance, a change of case counting as half), or ""
/// when none is close enough to be a slip of the keyboard.
std::string nearestName(std::string_view name, const std::vector<std::string>& candidates);
/// " (nearest: \"X\")" for the nearest candidate, "" when there is none.
std::string nearestHint(std::string_view name, const std::vector<std::string>& candidates);
/// The names assets of a kind are referred to by: "clip" and "sound" without their extension,
/// "art" as the path below art/.
std::vector<std::string> assetNames(World& world, std::string_view kind);

}  // namespace eng
