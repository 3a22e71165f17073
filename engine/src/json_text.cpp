/*
 * Parses JSON with error messages that give a line and column, and converts values without
 * overflow. parseJson first has jsonTooDeep scan the raw text, then runs the library's parser and
 * turns its exceptions into a message and a discarded value. The number helpers return nullopt
 * instead of a clipped or wrapped result.
 */
#include "engine/json_text.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {

namespace {

bool inWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+';
}

std::string position(std::string_view text, std::size_t at) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n')
            line++, column = 1;
        else
            ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

nlohmann::json discarded() {
    return nlohmann::json(nlohmann::json::value_t::discarded);
}

}  // namespace

// Returns an empty string if the nesting is within the limit. Brackets inside strings don't count,
// and the character after a backslash is skipped so that an escaped quote does not end the string.
// Mismatched brackets are left to the parser.
std::string jsonTooDeep(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return position(text, i) + ": nested deeper than " + std::to_string(limit) +
                       " levels";
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return {};
}

std::optional<float> jsonFloat(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    // The range is checked before the cast, because converting a double beyond float's range is
    // undefined; 1e39 is refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<int> jsonInt(const nlohmann::json& value) {
    // is_number_integer is also true for unsigned values, so these must be tested first. Read as
    // int64, 18446744073709551615 would turn into -1 and pass the range check. Numbers stored as
    // floating point, such as 3.0, are refused.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
    }
    return std::nullopt;
}

std::string jsonExcerpt(const nlohmann::json& value, std::size_t limit) {
    // The replace handler keeps dump from throwing on invalid UTF-8.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() <= limit) return text;
    // Leaves room for the dots, then steps back so that no UTF-8 character is split: with limit 10
    // the cut is at 7, and if byte 7 continues a character begun at 6, it moves to 6.
    std::size_t cut = limit > 3 ? limit - 3 : 0;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

// On failure the result is a discarded value, to be tested with is_discarded(); error may be null
// and is untouched on success.
nlohmann::json parseJson(const std::string& text, std::string* error) {
    if (std::string deep = jsonTooDeep(text); !deep.empty()) {
        if (error) *error = deep;
        return discarded();
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        if (error) {
            // e.byte is the 1-based offset of the last character read: the end of the offending
            // token. Point at the token's start, where a person looks for the fault.
            std::size_t at = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
            // A closing quote leads back to its opening one. For {"a" "b"} the parser stops at
            // offset 7, and the message points at offset 5, column 6.
            if (at < text.size() && text[at] == '"') {
                for (std::size_t i = at; i > 0;) {
                    --i;
                    if (text[i] == '"' && (i == 0 || text[i - 1] != '\\')) {
                        at = i;
                        break;
                    }
                }
            } else if (at < text.size() && inWord(text[at])) {
                while (at > 0 && inWord(text[at - 1])) --at;
            }
            // Keep the reason, drop the library's own prefix and position.
            std::string what = e.what();
            // The search starts at "parse error" so that the colon found is the one ending the
            // library's position.
            auto colon = what.find(": ", what.find("parse error"));
            std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
            *error = position(text, at) + ": " + reason;
        }
        return discarded();
    } catch (const nlohmann::json::out_of_range& e) {
        // A number beyond a double ("1e400"): the library names it but gives no position.
        if (error) {
            std::string what = e.what();
            // The library puts the number in single quotes; its first occurrence in the text gives
            // the position.
            std::size_t open = what.find('\''), close = what.rfind('\'');
            std::string number = open != std::string::npos && close > open
                                     ? what.substr(open + 1, close - open - 1)
                                     : std::string();
            std::size_t at = number.empty() ? std::string::npos : text.find(number);
            *error = (at == std::string::npos ? std::string() : position(text, at) + ": ") +
                     "the number " + (number.empty() ? std::string("") : number + " ") +
                     "is too large";
        }
        return discarded();
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return discarded();
    }
}

}  // namespace eng
