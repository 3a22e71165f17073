#pragma once
// Debian's Emscripten ships a libc++ whose <charconv> has std::to_chars and std::from_chars for
// integers only. The web build includes this header first in every file, so the game's code
// reads and writes floating-point numbers there as it does on the desktop: shortest text that
// reads back the same, and plain decimals read in the "C" locale (the game never changes it).
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#if defined(__cplusplus) && !defined(__cpp_lib_to_chars)
namespace std {

inline to_chars_result to_chars(char* first, char* last, double value) {
    char buf[40];
    int n = 0;
    for (int digits = 1; digits <= 17; ++digits) {
        n = std::snprintf(buf, sizeof buf, "%.*g", digits, value);
        if (std::strtod(buf, nullptr) == value) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    std::memcpy(first, buf, static_cast<size_t>(n));
    return {first + n, errc()};
}

inline to_chars_result to_chars(char* first, char* last, float value) {
    char buf[40];
    int n = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        n = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    std::memcpy(first, buf, static_cast<size_t>(n));
    return {first + n, errc()};
}

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    // from_chars takes no leading space or '+', and no hexadecimal without being asked.
    char buf[128];
    size_t len = static_cast<size_t>(last - first);
    if (len == 0 || len >= sizeof buf || *first == '+' || *first == ' ' || *first == '\t')
        return {first, errc::invalid_argument};
    std::memcpy(buf, first, len);
    buf[len] = '\0';
    if (std::strchr(buf, 'x') || std::strchr(buf, 'X')) return {first, errc::invalid_argument};
    char* stop = nullptr;
    errno = 0;
    double v = std::strtod(buf, &stop);
    if (stop == buf) return {first, errc::invalid_argument};
    const char* ptr = first + (stop - buf);
    if (errno == ERANGE) return {ptr, errc::result_out_of_range};
    value = v;
    return {ptr, errc()};
}

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    double v = 0;
    from_chars_result r = from_chars(first, last, v);
    if (r.ec == errc()) value = static_cast<float>(v);
    return r;
}

}  // namespace std
#endif
