#pragma once
// Input scripts for headless runs: one command per line, parsed once up front so that a typo
// fails the run before the first frame instead of halfway through a play-through.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng::script {

/// One value per script command, in the order of the script format.
enum class Op {
    PrefSet,         ///< pref set KEY INT|"TEXT"
    Frames,          ///< frames N
    Wait,            ///< wait S
    Down,            ///< down ID X Y
    Move,            ///< move ID X Y
    Up,              ///< up ID
    Tap,             ///< tap X Y
    Click,           ///< click NAME
    ClickAny,        ///< click-any NAME NAME...
    Hold,            ///< hold NAME S
    Accel,           ///< accel X Y Z
    Type,            ///< type "TEXT"
    Key,             ///< key Backspace|Return|Escape
    Drag,            ///< drag ID X1 Y1 X2 Y2 S
    Pinch,           ///< pinch X Y D1 D2 S [DEG]
    ClearEvents,     ///< clear-events
    ExpectScene,     ///< expect scene N
    ExpectActive,    ///< expect active NAME
    ExpectInactive,  ///< expect inactive NAME
    ExpectText,      ///< expect text NAME "TEXT"
    ExpectPref,      ///< expect pref KEY INT|"TEXT"|absent
    ExpectEvent,     ///< expect event "SUBSTRING"
    ExpectNoEvent,   ///< expect no-event "SUBSTRING"
    ExpectWarning,   ///< expect warning "SUBSTRING"
};

/// A touch position. Without `name`: logical screen pixels (origin top-left, y down). With
/// `name` (written @NAME, @NAME+DX-DY): the screen centre of that active object, looked up when
/// the command runs, moved by (x, y) pixels.
struct Point {
    std::string name{};
    double x = 0, y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

/// One parsed line. Fields a command does not use keep their defaults.
struct Command {
    /// What the line does.
    Op op = Op::Frames;
    /// 1-based line in the script file, for failure messages.
    int line = 0;
    /// Object NAME (click, hold, expect active/inactive/text; may be a path "A/B"), preference
    /// KEY (pref set, expect pref), key name (key), SUBSTRING (expect event/no-event/warning) or
    /// the typed TEXT (type). Escapes already resolved; bytes kept exactly as written.
    std::string name{};
    /// The TEXT of `expect text`, and the string value of `pref set` / `expect pref` when
    /// `value` is Text.
    std::string text{};
    /// Touch id of down, move, up, drag (0 or more).
    int id = 0;
    /// The accelerometer reading of accel in standard gravity (x, y, z); the seconds of wait,
    /// hold, drag and pinch in `x` (0 or more).
    double x = 0, y = 0, z = 0;
    /// Frames to advance (frames), scene index (expect scene), the integer value of
    /// `pref set` / `expect pref` when `value` is Int.
    int count = 0;
    /// Kind of preference value for pref set (Int or Text) and expect pref (Int, Text or Absent,
    /// meaning the key must not exist); None for every other command.
    enum class Value { None, Int, Text, Absent } value = Value::None;
    /// The touch point of down, move, tap; where a drag starts; the centre of a pinch.
    Point at{};
    /// Where a drag ends.
    Point to{};
    /// Pinch: the fingers' distance at the start and at the end in pixels (0 or more), and the
    /// angle of the line through them in degrees, counter-clockwise on screen (0 = horizontal).
    double d1 = 0, d2 = 0, degrees = 0;
    /// The names of click-any, in the order they are tried.
    std::vector<std::string> names{};

    friend bool operator==(const Command&, const Command&) = default;
};

/// A malformed line: where and why. `message` holds neither file nor line.
struct ParseError {
    int line = 0;
    std::string message;
};

struct Script {
    /// The path given to parse(), for the runner's failure messages.
    std::string file;
    /// The commands in file order; `pref set` ones, if any, come first.
    std::vector<Command> commands;
};

/// Parses a whole script. Returns the script or the first error (control characters in it
/// escaped). Waits, holds, drags and pinches longer than 35791394 s (more frames than an int
/// counts) are errors. `file` is only stored and used
/// for messages. Script files are UTF-8 (a leading byte order mark is skipped); lines may end
/// in "\n" or "\r\n". A pref KEY may be a bare word or a quoted text; every NAME is quoted.
std::variant<Script, ParseError> parse(std::string_view text, const std::string& file);

/// "FILE:LINE: message".
std::string formatError(const std::string& file, const ParseError& error);

/// `text` with its control characters written out (\t, \n, \x1B, \u0085), so that a message
/// quoting a damaged script cannot drive the terminal it is printed on. parse() escapes its
/// messages so.
std::string escapeControls(std::string_view text);

/// The command's words as written in scripts, e.g. "expect no-event".
std::string_view commandName(Op op);

/// Splits an object path "A/B" into {"A", "B"} (deeper paths likewise); a plain name gives one
/// element. Empty parts are kept; parse() never lets one through.
std::vector<std::string> splitPath(const std::string& name);

}  // namespace eng::script
