/*
 * Parses a line-based script of input and expectation commands into a Script, or into the first
 * error with its line number. Each line is cut into tokens, its first word or two select a row of
 * kSyntaxes, and that row's reader pulls the arguments through Args into a Command. The rows must
 * follow the order of Op, because commandName indexes the table directly. Parsing stops at the
 * first malformed line, and parse makes the control characters in its message visible before
 * returning it.
 */
#include "engine/script.h"

#include <cctype>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>
#include <span>

namespace eng::script {
namespace {

// The text alone does not tell the kinds apart: 10, "10" and @"10" all have the text 10, so a
// reader has to look at the flags as well.
struct Token {
    std::string text;  // escapes already resolved when quoted
    bool quoted = false;
    // @NAME: `text` is the name (quoted stays true), the offset in dx, dy, `raw` as written.
    bool anchor = false;
    // Both stay 0 when the anchor is written without an offset.
    double dx = 0, dy = 0;
    std::string raw{};
};
using Tokens = std::vector<Token>;

// A '\r' is not a space: parseUnescaped cuts the one at the end of a line, and one elsewhere
// counts as part of a word.
bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// Puts back the two escapes that readQuotedText resolves, so a"b is shown as "a\"b", the way a
// script would write it.
std::string quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

// How a message shows a token: a bare word and a quoted text look different on purpose, since
// `frames "10"` is wrong exactly because of its quotes.
std::string describe(const Token* token) {
    // take() and peek() give null past the last token, so null stands for a missing argument.
    if (!token) return "the end of the line";
    // Has to come before the test of `quoted`, which is set for anchors too.
    if (token->anchor) return "the point " + token->raw;
    if (!token->quoted) return '"' + token->text + '"';
    return "the quoted text " + quote(token->text);
}

// Length of the UTF-8 sequence a byte starts (0 when it cannot start one) and its payload bits.
std::size_t sequenceLength(unsigned char lead, char32_t& code) {
    struct Lead {
        unsigned char mask, bits;
        std::size_t length;
    };
    // The mask selects the prefix bits that give the length, and the bits outside it are payload.
    // 0xD0 & 0xE0 is 0xC0, so it starts two bytes with payload 0x10.
    static constexpr Lead kLeads[] = {
        {0x80, 0x00, 1}, {0xE0, 0xC0, 2}, {0xF0, 0xE0, 3}, {0xF8, 0xF0, 4}};
    for (const Lead& l : kLeads) {
        if ((lead & l.mask) == l.bits) {
            code = lead & ~l.mask & 0xFF;
            return l.length;
        }
    }
    // Continuation bytes (0x80 to 0xBF) and 0xF8 and above match no row.
    return 0;
}

// Offset of the first byte that breaks UTF-8 (overlong forms and surrogates included), or npos.
// A script saved in a legacy code page would otherwise never match a Russian text.
std::size_t invalidUtf8At(std::string_view s) {
    // Indexed by sequence length: the smallest code point that needs that many bytes. The bytes C0
    // AF decode to 0x2F, which is below 0x80, so they are refused as overlong.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < s.size();) {
        char32_t code = 0;
        const std::size_t length = sequenceLength(static_cast<unsigned char>(s[i]), code);
        // The length test keeps the loop below inside the string; a sequence cut off by the end of
        // the line is reported at its first byte.
        if (length == 0 || i + length > s.size()) return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return i;
            // Each continuation byte adds six bits: D0 AF gives 0x10 << 6 | 0x2F = 0x42F.
            code = (code << 6) | (next & 0x3F);
        }
        if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += length;
    }
    return std::string_view::npos;
}

// Reads the text of the quote opening at `pos` into `token`; leaves `pos` after the closing
// quote.
std::optional<std::string> readQuotedText(std::string_view line, std::size_t& pos, Token& token) {
    // Keeps the place of the opening quote, since an unterminated text is reported there and not
    // at the end of the line.
    const std::size_t start = pos++;
    while (true) {
        if (pos >= line.size()) {
            return "unterminated quoted text starting at column " + std::to_string(start + 1) +
                   "; add the closing \"";
        }
        // Going byte by byte is enough: the bytes of a longer UTF-8 sequence are all 0x80 or above
        // and cannot be taken for a quote or a backslash.
        const char c = line[pos++];
        if (c == '"') break;
        if (c != '\\') {
            token.text += c;
            continue;
        }
        if (pos >= line.size()) continue;  // reported as unterminated above
        const char escaped = line[pos++];
        // By now `pos` is past the escaped character, so pos - 1 is the backslash's column counted
        // from 1: in `"a\n"` it is 3.
        if (escaped != '"' && escaped != '\\') {
            return "unknown escape \\" + std::string(1, escaped) + " at column " +
                   std::to_string(pos - 1) + "; only \\\" and \\\\ are allowed";
        }
        token.text += escaped;
    }
    return std::nullopt;
}

// A comment may follow a token without a space, as in `"Jar"#note`.
bool endsToken(std::string_view line, std::size_t pos) {
    return pos >= line.size() || isSpace(line[pos]) || line[pos] == '#';
}

// Serves error messages only. Unlike a token it runs on over '#' and quotes, to show the faulty
// piece as it was written.
std::string restOfWord(std::string_view line, std::size_t pos) {
    std::size_t end = pos;
    while (end < line.size() && !isSpace(line[end])) ++end;
    return std::string(line.substr(pos, end - pos));
}

std::optional<std::string> readQuoted(std::string_view line, std::size_t& pos, Tokens& out) {
    Token token{"", true};
    if (auto error = readQuotedText(line, pos, token)) return error;
    // Text glued to the closing quote is an error instead of a second token: `"Jar"x` is refused
    // with "x" as the part found.
    if (!endsToken(line, pos))
        return "expected a space after " + describe(&token) + ", got \"" + restOfWord(line, pos) +
               '"';
    out.push_back(std::move(token));
    return std::nullopt;
}

// One signed offset of @NAME+DX+DY: a sign, then a plain decimal.
bool readOffset(std::string_view line, std::size_t& pos, double& value) {
    // The sign is required because it also separates the two offsets: in +10+20 the first number
    // ends where the second sign begins.
    if (pos >= line.size() || (line[pos] != '+' && line[pos] != '-')) return false;
    const bool negative = line[pos++] == '-';
    const std::size_t start = pos;
    while (pos < line.size() &&
           (std::isdigit(static_cast<unsigned char>(line[pos])) || line[pos] == '.'))
        ++pos;
    const std::string_view digits = line.substr(start, pos - start);
    const char* end = digits.data() + digits.size();
    const auto [stop, ec] = std::from_chars(digits.data(), end, value);
    // The scan above lets several dots through, but from_chars stops early on 1.2.3, so `stop`
    // differs from `end` and the offset is refused.
    if (digits.empty() || stop != end || ec != std::errc()) return false;
    if (negative) value = -value;
    return true;
}

// @"NAME" with an optional offset +DX+DY (a sign before each), e.g. @"Jar"-0+40.
std::optional<std::string> readAnchor(std::string_view line, std::size_t& pos, Tokens& out) {
    // For `@"Jar"-0+40` the token gets the text Jar, a dx equal to 0, a dy of 40 and the whole
    // spelling in `raw`.
    const std::size_t start = pos++;
    Token token{"", true, true};
    if (pos >= line.size() || line[pos] != '"')
        return "expected an object name in double quotes right after @ at column " +
               std::to_string(start + 1) + ", e.g. @\"Chest\"";
    if (auto error = readQuotedText(line, pos, token)) return error;
    if (!endsToken(line, pos)) {
        // readOffset moves `pos` even when it fails, so the start is kept for the message:
        // `@"Jar"+5` lacks its second offset and is shown as "+5".
        const std::size_t offset = pos;
        if (!readOffset(line, pos, token.dx) || !readOffset(line, pos, token.dy) ||
            !endsToken(line, pos)) {
            return "expected the offset of @" + quote(token.text) +
                   " as +DX+DY with a sign before each (e.g. -0+40), got \"" +
                   restOfWord(line, offset) + '"';
        }
    }
    token.raw = std::string(line.substr(start, pos - start));
    out.push_back(std::move(token));
    return std::nullopt;
}

// tokenize has ruled out a space, '#', '"' and '@' as the first character, so at least one
// character is taken and the caller's loop moves on. An '@' further inside a word is plain text.
std::optional<std::string> readBare(std::string_view line, std::size_t& pos, Tokens& out) {
    const std::size_t start = pos;
    while (pos < line.size() && !isSpace(line[pos]) && line[pos] != '#' && line[pos] != '"') ++pos;
    Token token{std::string(line.substr(start, pos - start)), false};
    // A quote inside a word is refused, so that Jar"x" does not quietly become two arguments.
    if (pos < line.size() && line[pos] == '"') {
        return "unexpected \" right after " + describe(&token) +
               "; put a space before a quoted text";
    }
    out.push_back(std::move(token));
    return std::nullopt;
}

// Leaves `out` empty for a blank line or one that holds only a comment, which counts as success.
std::optional<std::string> tokenize(std::string_view line, Tokens& out) {
    // Checks the whole line before any token is read, so bad bytes in a comment are reported too.
    // The column counts bytes, not characters.
    if (const std::size_t bad = invalidUtf8At(line); bad != std::string_view::npos)
        return "not valid UTF-8 at column " + std::to_string(bad + 1) +
               "; save the script as UTF-8";
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && isSpace(line[pos])) ++pos;
        if (pos >= line.size() || line[pos] == '#') return std::nullopt;
        // Each reader leaves `pos` just behind its token; on an error the tokens read so far are
        // of no use to the caller.
        auto error = line[pos] == '"'   ? readQuoted(line, pos, out)
                     : line[pos] == '@' ? readAnchor(line, pos, out)
                                        : readBare(line, pos, out);
        if (error) return error;
    }
}

// Longest wait, hold, drag or pinch: its frames at 60 a second must fit an int.
constexpr int kMaxSeconds = std::numeric_limits<int>::max() / 60;

enum class Number { Ok, Invalid, TooLarge, Negative };

template <typename T>
Number convert(std::string_view s, T& value) {
    const char* end = s.data() + s.size();
    const auto [stop, ec] = std::from_chars(s.data(), end, value);
    // Leftover characters are tested before the range, so 12x is Invalid. For a number that is
    // merely too big, from_chars still consumes all digits, and the next test gives TooLarge.
    if (s.empty() || stop != end) return Number::Invalid;
    if (ec == std::errc::result_out_of_range) return Number::TooLarge;
    return ec == std::errc() ? Number::Ok : Number::Invalid;
}

// Plain decimals only: from_chars alone would also take "inf", "nan" and exponents.
bool looksDecimal(std::string_view s) {
    // Only a first filter: "." and "1.2.3" pass here and are turned away by convert.
    if (s.starts_with('-')) s.remove_prefix(1);
    return !s.empty() && s.find_first_not_of("0123456789.") == std::string_view::npos;
}

std::string_view note(Number status) {
    switch (status) {
        case Number::TooLarge:
            return " (too large)";
        case Number::Negative:
            return " (must be 0 or more)";
        // Invalid needs no note, because the message already shows the token that was found.
        default:
            return "";
    }
}

// Reads one command's arguments left to right. The first problem sticks and later reads return
// defaults, so each command's reader is straight-line code.
class Args {
  public:
    // Keeps views, not copies: the command name and the tokens must outlive this object, as they
    // do in parseLine.
    Args(std::string_view command, std::span<const Token> tokens)
        : command_(command), tokens_(tokens) {}

    const std::optional<std::string>& error() const { return error_; }

    // Counts and ids: never negative.
    int wholeNumber(std::string_view what) {
        // Parsed as a signed int, so that -3 is answered with "must be 0 or more" and not as
        // something that is no number at all.
        const Token* token = take();
        int value = 0;
        Number status = token && !token->quoted ? convert(token->text, value) : Number::Invalid;
        if (status == Number::Ok && value < 0) status = Number::Negative;
        return check(what, token, status) ? value : 0;
    }

    double decimal(std::string_view what, bool nonNegative = false) {
        const Token* token = take();
        double value = 0;
        Number status = Number::Invalid;
        // Without a bare, plain decimal the status stays Invalid, so 1e3 and "5" in quotes are
        // refused before any conversion.
        if (token && !token->quoted && looksDecimal(token->text))
            status = convert(token->text, value);
        if (status == Number::Ok && nonNegative && value < 0) status = Number::Negative;
        return check(what, token, status) ? value : 0;
    }

    // At most kMaxSeconds: more would not fit the frame count an int holds.
    double seconds() {
        // Looks at the token before decimal() consumes it, so the message about the limit can
        // still show it. The limit is 2147483647 / 60 = 35791394.
        const Token* token = peek();
        double value = decimal("a number of seconds", true);
        if (!error_ && value > kMaxSeconds) {
            fail("a number of seconds", token,
                 " (too long: at most " + std::to_string(kMaxSeconds) + ")");
            return 0;
        }
        return value;
    }

    // X Y, or @NAME with its offset.
    Point point() {
        if (error_) return {};
        // An anchor uses up one token and a pair of numbers two, so a drag can mix both: `drag 1
        // @"Jar" 300 200 0.5`.
        if (next_ < tokens_.size() && tokens_[next_].anchor) {
            const Token* token = take();
            if (!validPath(*token, "an object name after @")) return {};
            return Point{token->text, token->dx, token->dy};
        }
        Point p;
        p.x = decimal("an X coordinate or @NAME");
        p.y = decimal("a Y coordinate");
        return p;
    }

    // False once an error is recorded, which also ends the loop in readNames.
    bool more() const { return !error_ && next_ < tokens_.size(); }

    std::string name() {
        constexpr std::string_view what = "an object name in double quotes";
        std::string value = text(what);
        // The order matters: last() needs a token to have been taken, and with no error from
        // text() there was one.
        if (error_ || !validPath(*last(), what)) return {};
        return value;
    }

    std::string text(std::string_view what, bool allowEmpty = false) {
        const Token* token = take();
        if (error_) return {};
        // An anchor does not count as a text here, although its `quoted` flag is set.
        if (!isText(token) || (!allowEmpty && token->text.empty())) {
            fail(what, token, isText(token) ? " (empty)" : "");
            return {};
        }
        return token->text;
    }

    // Accepts the key bare or in quotes, unlike name(), which insists on quotes. An anchor is
    // refused.
    std::string prefKey() {
        const Token* token = take();
        if (error_) return {};
        if (!token || token->anchor || token->text.empty()) {
            fail("a preference key", token, token && !token->anchor ? " (empty)" : "");
            return {};
        }
        return token->text;
    }

    void prefValue(Command& command, bool allowAbsent) {
        const Token* token = take();
        if (error_) return;
        const std::string_view what = allowAbsent ? "a whole number, a quoted text or absent"
                                                  : "a whole number or a quoted text";
        // Quoted texts are tried first, so "absent" in quotes is an ordinary text and only the
        // bare word means that there is no value. Where absent is not allowed, the bare word goes
        // on to convert and fails as a number. Negative numbers are accepted, unlike in
        // wholeNumber.
        if (isText(token)) {
            command.value = Command::Value::Text;
            command.text = token->text;
        } else if (token && allowAbsent && token->text == "absent") {
            command.value = Command::Value::Absent;
        } else if (!token) {
            fail(what, token);
        } else if (check(what, token, convert(token->text, command.count))) {
            command.value = Command::Value::Int;
        }
    }

    std::string keyName() {
        const Token* token = take();
        if (error_) return {};
        // Compared exactly, so "return" in lower case is refused, and so is a quoted name.
        if (!token || token->quoted ||
            (token->text != "Backspace" && token->text != "Return" && token->text != "Escape")) {
            fail("Backspace, Return or Escape", token);
            return {};
        }
        return token->text;
    }

    // To be called after the command's reader: whatever it left over is an error. An earlier error
    // is kept.
    void finish(std::string_view usage) {
        if (error_ || next_ >= tokens_.size()) return;
        error_ = std::string(command_) + ": unexpected extra argument " +
                 describe(&tokens_[next_]) + " (usage: " + std::string(usage) + ")";
    }

  private:
    const Token* take() { return next_ < tokens_.size() ? &tokens_[next_++] : nullptr; }
    const Token* peek() const { return next_ < tokens_.size() ? &tokens_[next_] : nullptr; }
    // Valid only after take() has returned a token; before that the index would run below zero.
    const Token* last() const { return &tokens_[next_ - 1]; }
    static bool isText(const Token* token) { return token && token->quoted && !token->anchor; }

    bool validPath(const Token& token, std::string_view what) {
        if (token.text.empty()) {
            fail(what, &token, " (empty)");
            return false;
        }
        // An empty part comes from a leading, trailing or doubled slash: "/a", "a/" and "a//b" are
        // all refused.
        for (const std::string& part : splitPath(token.text)) {
            if (part.empty()) {
                fail(what, &token, " (empty part in the path)");
                return false;
            }
        }
        return true;
    }

    // True when the number read fine; otherwise records why not.
    bool check(std::string_view what, const Token* token, Number status) {
        if (error_) return false;
        if (status != Number::Ok) fail(what, token, note(status));
        return status == Number::Ok;
    }

    // Overwrites whatever is in error_, so callers first make sure that none is set; otherwise the
    // first problem would be lost.
    void fail(std::string_view what, const Token* got, std::string_view detail = {}) {
        error_ = std::string(command_) + ": expected " + std::string(what) + ", got " +
                 describe(got) + std::string(detail);
    }

    std::string_view command_;
    std::span<const Token> tokens_;
    std::size_t next_ = 0;
    std::optional<std::string> error_;
};

// One row of the command table. `read` is a plain function pointer, so lambdas used in the table
// must not capture anything.
struct Syntax {
    std::string_view name;  // the command's words
    Op op;
    std::string_view usage;  // shown when a line has too many arguments
    void (*read)(Args&, Command&);
};

void readPrefSet(Args& a, Command& c) {
    c.name = a.prefKey();
    a.prefValue(c, false);
}
void readTouch(Args& a, Command& c) {
    c.id = a.wholeNumber("a touch id");
    c.at = a.point();
}
void readTap(Args& a, Command& c) {
    c.at = a.point();
}
void readNames(Args& a, Command& c) {
    // The body runs before the test, so at least one name is required; a bare click-any is an
    // error.
    do {
        c.names.push_back(a.name());
    } while (a.more());
}
void readDrag(Args& a, Command& c) {
    c.id = a.wholeNumber("a touch id");
    c.at = a.point();
    c.to = a.point();
    c.x = a.seconds();
}
void readPinch(Args& a, Command& c) {
    c.at = a.point();
    c.d1 = a.decimal("a start distance in pixels", true);
    c.d2 = a.decimal("an end distance in pixels", true);
    c.x = a.seconds();
    // The angle is optional; without it `degrees` keeps the value a new Command has.
    if (a.more()) c.degrees = a.decimal("an angle in degrees");
}
void readHold(Args& a, Command& c) {
    c.name = a.name();
    c.x = a.seconds();
}
void readAccel(Args& a, Command& c) {
    c.x = a.decimal("an X acceleration in g");
    c.y = a.decimal("a Y acceleration in g");
    c.z = a.decimal("a Z acceleration in g");
}
void readExpectText(Args& a, Command& c) {
    c.name = a.name();
    // Empty is allowed here, so a script can check that a text is blank.
    c.text = a.text("a text in double quotes", true);
}
void readExpectPref(Args& a, Command& c) {
    c.name = a.prefKey();
    a.prefValue(c, true);
}
void readName(Args& a, Command& c) {
    c.name = a.name();
}
void readSubstring(Args& a, Command& c) {
    // Empty is refused: each text contains the empty string, so such an expectation would tell
    // nothing.
    c.name = a.text("a substring in double quotes");
}

// In Op order, so commandName() can index it.
constexpr Syntax kSyntaxes[] = {
    {"pref set", Op::PrefSet, "pref set KEY INT|\"TEXT\"", readPrefSet},
    {"frames", Op::Frames, "frames N",
     [](Args& a, Command& c) { c.count = a.wholeNumber("a whole number of frames"); }},
    {"wait", Op::Wait, "wait S", [](Args& a, Command& c) { c.x = a.seconds(); }},
    {"down", Op::Down, "down ID X Y", readTouch},
    {"move", Op::Move, "move ID X Y", readTouch},
    {"up", Op::Up, "up ID", [](Args& a, Command& c) { c.id = a.wholeNumber("a touch id"); }},
    {"tap", Op::Tap, "tap X Y", readTap},
    {"click", Op::Click, "click NAME", readName},
    {"click-any", Op::ClickAny, "click-any NAME NAME...", readNames},
    {"hold", Op::Hold, "hold NAME S", readHold},
    {"accel", Op::Accel, "accel X Y Z", readAccel},
    {"type", Op::Type, "type \"TEXT\"",
     [](Args& a, Command& c) { c.name = a.text("the text to type in double quotes", true); }},
    {"key", Op::Key, "key Backspace|Return|Escape",
     [](Args& a, Command& c) { c.name = a.keyName(); }},
    {"drag", Op::Drag, "drag ID X1 Y1 X2 Y2 S", readDrag},
    {"pinch", Op::Pinch, "pinch X Y D1 D2 S [DEG]", readPinch},
    {"clear-events", Op::ClearEvents, "clear-events", [](Args&, Command&) {}},
    {"expect scene", Op::ExpectScene, "expect scene N",
     [](Args& a, Command& c) { c.count = a.wholeNumber("a scene index"); }},
    {"expect active", Op::ExpectActive, "expect active NAME", readName},
    {"expect inactive", Op::ExpectInactive, "expect inactive NAME", readName},
    {"expect text", Op::ExpectText, "expect text NAME \"TEXT\"", readExpectText},
    {"expect pref", Op::ExpectPref, "expect pref KEY INT|\"TEXT\"|absent", readExpectPref},
    {"expect event", Op::ExpectEvent, "expect event \"SUBSTRING\"", readSubstring},
    {"expect no-event", Op::ExpectNoEvent, "expect no-event \"SUBSTRING\"", readSubstring},
    {"expect warning", Op::ExpectWarning, "expect warning \"SUBSTRING\"", readSubstring},
};

// Evaluated at compile time by the assertion below: row i must describe the Op with value i.
constexpr bool specsInOpOrder() {
    for (std::size_t i = 0; i < std::size(kSyntaxes); ++i) {
        if (kSyntaxes[i].op != static_cast<Op>(i)) return false;
    }
    return true;
}
// The order check covers only the rows that exist; the size check also catches rows missing at the
// end. It counts up to ExpectWarning, so that must remain the last Op, or be replaced here when
// another is added behind it.
static_assert(specsInOpOrder() && std::size(kSyntaxes) == std::size_t(Op::ExpectWarning) + 1);

// Matches the full name only: "pref" alone finds nothing, which makes lookUp try two words.
const Syntax* findSyntax(std::string_view name) {
    for (const Syntax& syntax : kSyntaxes) {
        if (syntax.name == name) return &syntax;
    }
    return nullptr;
}

// "scene, active, ... or no-event": the words that may follow `prefix` ("expect").
std::string followers(std::string_view prefix) {
    std::vector<std::string_view> words;
    for (const Syntax& syntax : kSyntaxes) {
        // The space after the prefix is part of the test, so "click" does not offer the tail of
        // "click-any".
        if (syntax.name.size() > prefix.size() && syntax.name.starts_with(prefix) &&
            syntax.name[prefix.size()] == ' ') {
            words.push_back(syntax.name.substr(prefix.size() + 1));
        }
    }
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The last word is joined with "or": for "expect" the list ends in "no-event or warning".
        // A single word, as for "pref", gets no separator.
        if (i > 0) out += i + 1 == words.size() ? " or " : ", ";
        out += words[i];
    }
    return out;
}

// Finds the command the line starts with; `used` tells how many tokens its words took.
std::variant<const Syntax*, std::string> lookUp(const Tokens& tokens, std::size_t& used) {
    // Needs at least one token; parseUnescaped skips lines without any.
    const Token& head = tokens[0];
    if (head.quoted) return "expected a command, got " + describe(&head);
    used = 1;
    // One-word commands are tried first, and the second token is looked at only when the head
    // begins a two-word command. `pref get` then gives: pref: expected set, got "get".
    if (const Syntax* syntax = findSyntax(head.text)) return syntax;
    const std::string options = followers(head.text);
    if (options.empty()) return "unknown command " + describe(&head);
    const Token* second = tokens.size() > 1 ? &tokens[1] : nullptr;
    used = 2;
    const Syntax* syntax = nullptr;
    // A quoted second word is not part of a command, so `expect "scene" 1` is refused.
    if (second && !second->quoted) syntax = findSyntax(head.text + ' ' + second->text);
    if (!syntax) return head.text + ": expected " + options + ", got " + describe(second);
    return syntax;
}

// Parses one non-blank line into `command`; returns the message when it is malformed.
std::optional<std::string> parseLine(const Tokens& tokens, Command& command) {
    std::size_t used = 0;
    auto found = lookUp(tokens, used);
    if (auto* message = std::get_if<std::string>(&found)) return std::move(*message);
    const Syntax& syntax = *std::get<const Syntax*>(found);
    command.op = syntax.op;
    // The arguments start behind the command's own words. `used` never exceeds the token count
    // here, because a two-word match needs a second token.
    Args args(syntax.name, std::span(tokens).subspan(used));
    syntax.read(args, command);
    // Runs after the reader, when any token left over is known to be extra. It does nothing if the
    // reader has already failed.
    args.finish(syntax.usage);
    return args.error();
}

std::variant<Script, ParseError> parseUnescaped(std::string_view text, const std::string& file) {
    Script script{file, {}};
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first word.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::optional<Command> firstOther;  // the first command that is not pref set
    // Counts each line from 1, blank and comment lines too, so that the number matches an
    // editor's.
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // Without a final newline, npos + 1 would wrap to 0, nothing would be removed and the loop
        // would not end.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // Takes off the '\r' of a Windows line ending, which would otherwise stick to the last
        // word.
        if (line.ends_with('\r')) line.remove_suffix(1);

        Tokens tokens;
        if (auto message = tokenize(line, tokens)) return ParseError{number, std::move(*message)};
        if (tokens.empty()) continue;
        Command command;
        command.line = number;
        if (auto message = parseLine(tokens, command)) return ParseError{number, *message};
        if (command.op == Op::PrefSet && firstOther) {
            return ParseError{number, "pref set: only allowed at the top of the script, before " +
                                          quote(commandName(firstOther->op)) + " on line " +
                                          std::to_string(firstOther->line)};
        }
        // Copied before the move below, which may leave `command` without its contents.
        if (!firstOther && command.op != Op::PrefSet) firstOther = command;
        script.commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace

// Makes control characters visible and passes other UTF-8 through unchanged. Backslashes are not
// escaped, so a second pass changes nothing, but the original cannot be recovered for certain.
std::string escapeControls(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7F) {
            // Two hex digits, high half first: 0x1B becomes \x1B.
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else if (c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // U+0080..U+009F, the C1 controls: some terminals act on them as well.
            const auto next = static_cast<unsigned char>(text[++i]);
            out += "\\u00";
            out += kHex[next >> 4];
            out += kHex[next & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Messages quote pieces of the script, so they are escaped once here for all errors. The commands
// of a good script keep their texts as written.
std::variant<Script, ParseError> parse(std::string_view text, const std::string& file) {
    std::variant<Script, ParseError> result = parseUnescaped(text, file);
    if (auto* error = std::get_if<ParseError>(&result))
        error->message = escapeControls(error->message);
    return result;
}

std::string formatError(const std::string& file, const ParseError& error) {
    // Only the file name is escaped here, as parse has already done the message. The result has
    // the form file:12: message.
    return escapeControls(file) + ':' + std::to_string(error.line) + ": " + error.message;
}

std::string_view commandName(Op op) {
    // Indexes without a search or a range check; the assertion behind the table makes this hold
    // for each Op up to ExpectWarning.
    return kSyntaxes[static_cast<std::size_t>(op)].name;
}

// Gives one part more than there are slashes and keeps empty ones: "a//b" yields "a", "" and "b",
// and an empty name yields one empty part. validPath relies on this to find faulty paths.
std::vector<std::string> splitPath(const std::string& name) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        // Without another slash the count is far too large, and substr cuts it to the rest of the
        // name. After a trailing slash `start` equals the size, which substr allows and answers
        // with an empty part.
        parts.push_back(name.substr(start, slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

}  // namespace eng::script
