#include "engine/json_text.h"

#include <cctype>

namespace eng {

namespace {

bool inWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+';
}

}  // namespace

nlohmann::json parseJson(const std::string& text, std::string* error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        if (error) {
            // e.byte is the 1-based offset of the last character read: the end of the offending
            // token. Point at the token's start, where a person looks for the fault.
            std::size_t at = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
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
            std::size_t line = 1, column = 1;
            for (std::size_t i = 0; i < at; ++i) {
                if (text[i] == '\n')
                    line++, column = 1;
                else
                    ++column;
            }
            // Keep the reason, drop the library's own prefix and position.
            std::string what = e.what();
            auto colon = what.find(": ", what.find("parse error"));
            std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
            *error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                     reason;
        }
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

}  // namespace eng
