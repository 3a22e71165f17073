/*
 * Turns the argument list into Options in one pass and then checks which of them go together. An
 * option with a value takes the next argument whatever it looks like, so "--script --trace" names
 * a script called "--trace". The first problem ends the parse with a message and no options, so a
 * caller never gets a half-filled set. The combination checks wait for the end of the loop because
 * arguments may come in any order.
 */
#include "options.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "LevelCount.h"

namespace app {

const char* const kUsage =
    "Usage:\n"
    "  trickery                          play in a window, from the intro\n"
    "  trickery --level N                play level N (1-60) after the intro sets up\n"
    "  trickery --prefs DIR              keep preferences (and logs) in DIR\n"
    "  trickery --headless --script FILE [--trace FILE] [--level N] [--prefs DIR]\n"
    "           [--seed N] [--system-language NAME]\n"
    "                                    run without a window, driven by an input script\n"
    "  trickery --screenshot FILE --after S   write a PNG of the screen after S seconds, exit\n"
    "  trickery --script FILE [--screenshot FILE] [--trace FILE] [--level N] [--prefs DIR]\n"
    "           [--seed N] [--system-language NAME]\n"
    "                                    play an input script in the window at the headless\n"
    "                                    step (1/60 s), then write the PNG; exit codes and\n"
    "                                    failures as --headless\n"
    "  trickery --headless --monkey SECONDS [--seed N] [--level N] [--prefs DIR] [--trace FILE]\n"
    "                                    random play; exit 1 naming the seed and the step when\n"
    "                                    a check breaks (a second win, a negative balance, ...)\n"
    "  trickery --check-assets           check every scene, clip, picture, sound and text fit\n"
    "  trickery --analytics-report [--prefs DIR]\n"
    "                                    per level: starts, wins, skips and hints in the\n"
    "                                    local events file (DIR/analytics.jsonl)\n"
    "  trickery --assets DIR             use another asset folder\n"
    "  trickery --help | --version\n";

namespace {
// from_chars refuses leading spaces and a plus sign, and reports overflow. Comparing p with the
// end also refuses trailing text, so "12x" and "" fail, while "-3" passes and is left to the
// caller's range check.
bool toInt(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error) {
    Options o;
    // Needed beside screenshotAfter, which is 0 both without --after and with "--after 0".
    bool afterGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value it reads, so the loop's own increment then steps past it.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                *error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--check-assets")
            o.checkAssets = true;
        else if (a == "--analytics-report")
            o.analyticsReport = true;
        else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--trace") {
            if (!value(o.trace)) return std::nullopt;
        } else if (a == "--prefs") {
            if (!value(o.prefsDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assets)) return std::nullopt;
        } else if (a == "--system-language") {
            if (!value(o.systemLanguage)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--monkey") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            o.monkey = std::strtod(v.c_str(), &end);
            // The range is a negated test so that "nan", which strtod accepts, is refused too: it
            // compares false with both limits. The empty string needs its own test, because there
            // *end is already the terminator.
            if (v.empty() || *end || !(o.monkey > 0 && o.monkey <= 86400)) {
                *error = "--monkey: expected seconds (up to 86400), got \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--level" || a == "--seed" || a == "--after") {
            if (!value(v)) return std::nullopt;
            if (a == "--after") {
                afterGiven = true;
                char* end = nullptr;
                o.screenshotAfter = std::strtod(v.c_str(), &end);
                if (v.empty() || *end || o.screenshotAfter < 0) {
                    *error = "--after: expected seconds, got \"" + v + "\"";
                    return std::nullopt;
                }
                // Seconds may have a fraction, so --after is finished here and skips the
                // whole-number checks below.
                continue;
            }
            // The upper limit is the largest 32-bit int, so both casts below keep the value. 0
            // passes here and is a valid seed; for --level the next check refuses it.
            if (!toInt(v, n) || n < 0 || n > 0x7fffffff) {
                *error = a + ": expected a whole number, got \"" + v + "\"";
                return std::nullopt;
            }
            if (a == "--level" && (n < 1 || n > trickery::kLevelCount)) {
                *error = "--level: expected a level from 1 to " +
                         std::to_string(trickery::kLevelCount) + ", got " + v;
                return std::nullopt;
            }
            if (a == "--level")
                o.level = static_cast<int>(n);
            else
                o.seed = static_cast<unsigned>(n);
        } else {
            *error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    // o.monkey is above 0 only after a valid --monkey, so it doubles as the flag for that mode.
    if (o.monkey > 0 && (!o.headless || !o.script.empty())) {
        *error = "--monkey goes with --headless and without --script";
        return std::nullopt;
    }
    // A run without a window needs something to drive it. A monkey run has passed the check above
    // and is let through without a script.
    if (o.headless && o.script.empty() && o.monkey <= 0) {
        *error = "--headless needs --script FILE";
        return std::nullopt;
    }
    if (o.headless && !o.screenshot.empty()) {
        *error = "--screenshot needs the window; drop --headless";
        return std::nullopt;
    }
    if (o.analyticsReport &&
        (o.headless || o.checkAssets || !o.script.empty() || o.level || !o.screenshot.empty())) {
        *error = "--analytics-report goes only with --prefs DIR";
        return std::nullopt;
    }
    if (!o.script.empty() && afterGiven) {
        *error = "--after does not go with --script: the screenshot is taken when the script ends";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
