#pragma once
// Parsing the game's JSON files with messages a person can act on: where the syntax breaks.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Deeper nesting than any game file needs; deeper documents are refused before parsing, since
/// printing or copying one recurses once per level.
inline constexpr int kMaxJsonDepth = 256;

/// "line L, column C: nested deeper than N levels" when `text` opens more than `limit` arrays
/// or objects inside each other (strings are skipped), else empty.
std::string jsonTooDeep(std::string_view text, int limit = kMaxJsonDepth);

/// A value as JSON text for a message, cut to about `limit` bytes ("..." at the end) on a UTF-8
/// character boundary, so a long or deep value never floods a report.
std::string jsonExcerpt(const nlohmann::json& value, std::size_t limit = 60);

/// The value as a float when it is a number a float holds (a larger one would be undefined to
/// convert); nullopt otherwise.
std::optional<float> jsonFloat(const nlohmann::json& value);
/// The value as an int when it is a whole number within int's range; nullopt otherwise.
std::optional<int> jsonInt(const nlohmann::json& value);

/// Parses `text`; on a syntax error returns a discarded value and sets `error` to
/// "line L, column C: what is wrong". A number too large for a double and nesting deeper than
/// kMaxJsonDepth are syntax errors too.
nlohmann::json parseJson(const std::string& text, std::string* error = nullptr);

}  // namespace eng
