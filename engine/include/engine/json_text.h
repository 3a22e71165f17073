#pragma once
// Parsing the game's JSON files with messages a person can act on: where the syntax breaks.
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

/// Parses `text`; on a syntax error returns a discarded value and sets `error` to
/// "line L, column C: what is wrong".
nlohmann::json parseJson(const std::string& text, std::string* error);

}  // namespace eng
