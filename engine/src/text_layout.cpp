/*
 * Measures text and splits it into lines. breakLines does the wrapping for any TextMetrics;
 * BuiltinTextMetrics is the metrics used until setTextMetrics installs another, and adds up
 * advances from the tables below. rangeBox lays out a whole text to find the box around a byte
 * range, and findWord looks up a word and passes its range on. Offsets are bytes into UTF-8 text,
 * and y grows upwards.
 */
#include "engine/text_layout.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/object.h"

namespace eng {

namespace {

// DejaVu Sans and DejaVu Sans Bold advance widths in font units (2048 per em): ASCII 32..126,
// then Cyrillic U+0410..U+044F.
constexpr float kUnitsPerEm = 2048;
// In the same font units as the advances, so it scales with the size in the same way.
constexpr float kLineSkip = 2384;

// Indexed by code point minus 32: 'A' is 65, so its advance is entry 33, 1401.
constexpr std::array<std::uint16_t, 95> kAsciiRegular = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
constexpr std::array<std::uint16_t, 95> kAsciiBold = {
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188,
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936,  748,  936,  1716, 1024,
    1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362, 702,  2134, 1458, 1407,
    1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716};
// Indexed by code point minus 0x410. Ё and ё lie outside this range, so advance handles them by
// themselves.
constexpr std::array<std::uint16_t, 64> kCyrillicRegular = {
    1401, 1405, 1405, 1249, 1600, 1294, 2206, 1313, 1532, 1532, 1454, 1540, 1767, 1540, 1612, 1540,
    1235, 1430, 1251, 1248, 1763, 1403, 1590, 1404, 2190, 2240, 1705, 1807, 1405, 1430, 2211, 1423,
    1255, 1263, 1207, 1076, 1416, 1260, 1845, 1089, 1331, 1331, 1237, 1309, 1545, 1339, 1253, 1339,
    1300, 1126, 1193, 1212, 1751, 1212, 1394, 1210, 1874, 1929, 1447, 1617, 1207, 1124, 1724, 1232};
constexpr std::array<std::uint16_t, 64> kCyrillicBold = {
    1585, 1561, 1561, 1305, 1824, 1399, 2507, 1455, 1714, 1714, 1674, 1701, 2038, 1714, 1741, 1714,
    1501, 1503, 1397, 1579, 2031, 1579, 1900, 1655, 2530, 2715, 1924, 2122, 1561, 1503, 2404, 1577,
    1382, 1430, 1296, 1070, 1654, 1389, 2038, 1190, 1435, 1435, 1390, 1500, 1674, 1415, 1407, 1415,
    1466, 1214, 1187, 1335, 2032, 1321, 1518, 1406, 2175, 2264, 1539, 1852, 1295, 1214, 1991, 1315};

// One code point from `s` at `i`; `i` moves past it. Malformed bytes count as one character.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The lead byte tells how many bytes follow. For D0 90, extra is 1 and the mask 0x1F leaves
    // 0x10; shifted by 6 and joined with 0x10 from the second byte, that makes 0x410.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the text falls back to its first byte alone, so the loop
    // below can't read past the end.
    if (i + extra >= s.size() + (extra ? 0 : 1)) extra = 0;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        // A following byte without the 10xxxxxx pattern spoils the sequence: only the first byte
        // is consumed, and reading goes on from the next one.
        if ((byte(i + k) & 0xC0) != 0x80) {
            extra = 0;
            cp = c;
            break;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += 1 + extra;
    return cp;
}

float advance(char32_t cp, bool bold) {
    if (cp >= 32 && cp < 127) return (bold ? kAsciiBold : kAsciiRegular)[cp - 32];
    if (cp >= 0x410 && cp < 0x450) return (bold ? kCyrillicBold : kCyrillicRegular)[cp - 0x410];
    if (cp == 0x401) return bold ? 1399 : 1294;  // Ё
    if (cp == 0x451) return bold ? 1389 : 1260;  // ё
    if (cp == 0x2019 || cp == 0x2018) return bold ? 778 : 651;
    if (cp == 0xAB || cp == 0xBB) return bold ? 1323 : 1253;
    return bold ? 1425 : 1303;  // a digit's width for anything else
}

bool isDelimiter(char32_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

const BuiltinTextMetrics kBuiltin;
// Null means the built-in metrics are in use.
const TextMetrics* installed = nullptr;

// Bytes [begin, end) without the delimiters at its end.
std::size_t trimEnd(std::string_view text, std::size_t begin, std::size_t end) {
    while (end > begin && isDelimiter(static_cast<unsigned char>(text[end - 1]))) --end;
    return end;
}

}  // namespace

float BuiltinTextMetrics::width(std::string_view text, float px, bool bold) const {
    // Sums in font units and scales once at the end. "10" at 20 px is 2 x 1303 = 2606 units, or
    // 2606 x 20 / 2048 = about 25.4 px.
    float units = 0;
    for (std::size_t i = 0; i < text.size();) units += advance(nextCodePoint(text, i), bold);
    return units * px / kUnitsPerEm;
}

float BuiltinTextMetrics::lineHeight(float px, bool) const {
    // Rounded up to a whole number: at 20 px, 2384 x 20 / 2048 = 23.3 becomes 24.
    return std::ceil(kLineSkip * px / kUnitsPerEm);
}

const TextMetrics& textMetrics() {
    return installed ? *installed : kBuiltin;
}

void setTextMetrics(const TextMetrics* metrics) {
    // Keeps only the pointer, so the metrics must outlive their use here. Null brings the built-in
    // ones back.
    installed = metrics;
}

// Returns at least one line. Each line's end leaves out the space or newline it broke at, and its
// width leaves out any delimiters before that. A wrapWidth of 0 or less breaks at newlines only.
std::vector<TextLine> breakLines(std::string_view text, float px, bool bold, float wrapWidth,
                                 const TextMetrics& metrics) {
    std::vector<TextLine> lines;
    // The backend wraps in output pixels, rounded.
    float scale = metrics.outputScale() > 0 ? metrics.outputScale() : 1;
    // A width of 100.3 at scale 2 is 200.6 output pixels, rounded to 201, so the limit becomes
    // 100.5.
    float limit = wrapWidth > 0 ? std::round(wrapWidth * scale) / scale : 0;
    std::size_t start = 0;
    // Runs once even for an empty text. A newline at the very end adds no line, since start is
    // then already at the end.
    do {
        // cut is where the line ends, next is where the following one starts; they differ when a
        // space or newline between them is dropped.
        std::size_t i = start, cut = std::string_view::npos, next = text.size();
        bool first = true;
        while (i < text.size()) {
            std::size_t at = i;
            char32_t c = nextCodePoint(text, i);
            if (c == '\n') {
                cut = at;
                next = i;
                break;
            }
            // The character must fit, except the first one of a line.
            if (limit > 0 && !first &&
                metrics.width(text.substr(start, i - start), px, bold) >= limit) {
                // Otherwise cut still holds the last space. In "ab cd", if "ab c" is too wide, the
                // line is bytes 0 to 2 and the next starts at 3. The character that didn't fit is
                // read again there; as the first on its line it is accepted whatever its width, so
                // each pass moves on.
                if (cut == std::string_view::npos) {
                    cut = at;  // no space in the line: mid-word
                    next = at;
                }
                break;
            }
            first = false;
            if (isDelimiter(c)) {
                // Remembered as the latest place to break, and overwritten by later delimiters
                // that still fit.
                cut = at;
                next = i;
            }
            if (i >= text.size()) {
                // The rest fits, so a break remembered at an earlier space no longer applies.
                cut = text.size();
                next = text.size();
            }
        }
        // Reached with no cut only when the text is empty, as each way out of the loop above sets
        // one.
        if (cut == std::string_view::npos) cut = next = text.size();
        TextLine line{start, cut, 0};
        line.width = metrics.width(text.substr(start, trimEnd(text, start, cut) - start), px, bold);
        lines.push_back(line);
        start = next;
    } while (start < text.size());
    return lines;
}

std::optional<TextBox> rangeBox(const TextSetting& s, std::size_t begin, std::size_t end,
                                const TextMetrics& metrics) {
    // An empty range or one past the end has no box.
    if (begin >= end || end > s.text.size()) return std::nullopt;
    float wrap = s.wrap ? s.rectMax.x - s.rectMin.x : 0;
    std::vector<TextLine> lines = breakLines(s.text, s.px, s.bold, wrap, metrics);
    float lineHeight = metrics.lineHeight(s.px, s.bold);
    // The block of lines is centred vertically on the rectangle and hangs down from top, as in the
    // text fit check, so the two must change together.
    float top = (s.rectMin.y + s.rectMax.y) / 2 + lineHeight * static_cast<float>(lines.size()) / 2;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const TextLine& line = lines[n];
        // An empty line still claims one byte, so a range starting at its newline stops here and
        // is refused by the next test.
        if (begin < line.begin || begin >= std::max(line.end, line.begin + 1)) continue;
        // A range that runs over a line break can't be given as one box.
        if (end > line.end) return std::nullopt;
        float left = s.align == TextAlign::Left    ? s.rectMin.x
                     : s.align == TextAlign::Right ? s.rectMax.x - line.width
                                                   : (s.rectMin.x + s.rectMax.x - line.width) / 2;
        // Both edges are measured from the start of the line: for "go" in "Let go", the left edge
        // is the width of "Let " and the right edge that of "Let go".
        std::string_view before = s.text.substr(line.begin, begin - line.begin);
        std::string_view upTo = s.text.substr(line.begin, end - line.begin);
        float lineTop = top - lineHeight * static_cast<float>(n);
        return TextBox{{left + metrics.width(before, s.px, s.bold), lineTop - lineHeight},
                       {left + metrics.width(upTo, s.px, s.bold), lineTop}};
    }
    return std::nullopt;
}

std::optional<TextBox> findWord(const Text& text, std::string_view word,
                                const TextMetrics& metrics) {
    // Only the first occurrence is tried; if wrapping splits it, the result is empty even when a
    // later one is whole. An empty word is refused, since find would match it at 0.
    std::size_t at = word.empty() ? std::string::npos : text.text.find(word);
    if (at == std::string::npos) return std::nullopt;
    TextSetting s{text.text, text.fontSize, text.bold, text.align, text.wrap, {}, {}};
    if (const auto& rect = text.object().rect()) {
        s.rectMin = rect->min();
        s.rectMax = rect->max();
    } else {
        // The box the engine draws a text without a rectangle in.
        s.rectMin = {-500, -text.fontSize * 0.7f};
        s.rectMax = {500, text.fontSize * 0.7f};
    }
    return rangeBox(s, at, at + word.size(), metrics);
}

}  // namespace eng
