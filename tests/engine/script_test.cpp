/*
 * Tests input scripts in two halves: the parser that turns text into commands, and the runner that
 * plays those commands against a world. Parser tests compare the whole command a line gives, or
 * look for the words an error message must contain. Runner tests set up buttons, run a script to
 * its end, then look at the exit code, the failure message, the clicks counted and the touches
 * logged frame by frame. Script points are in screen pixels with y pointing down, while buttons
 * are placed around the canvas centre with y pointing up.
 */
#include "engine/script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless.h"
#include "engine/render.h"
#include "test_world.h"

namespace eng::script {

// Readable failures: gtest would otherwise print the command as raw bytes.
void PrintTo(const Command& c, std::ostream* os) {
    *os << "{op " << commandName(c.op) << ", line " << c.line << ", name \"" << c.name
        << "\", text \"" << c.text << "\", id " << c.id << ", x " << c.x << ", y " << c.y << ", z "
        << c.z << ", count " << c.count << ", value " << static_cast<int>(c.value) << ", at @\""
        << c.at.name << "\" " << c.at.x << " " << c.at.y << ", to @\"" << c.to.name << "\" "
        << c.to.x << " " << c.to.y << ", d1 " << c.d1 << ", d2 " << c.d2 << ", degrees "
        << c.degrees << ", names " << c.names.size() << "}";
}

namespace {

using V = Command::Value;

// The parser is given the text itself. This name comes back in error messages and in the script's
// file field.
const std::string kFile = "tests/scripts/a.txt";

// On an error the test is marked as failed and an empty script comes back, so a caller must check
// the number of commands before it indexes them.
Script parseOk(std::string_view text) {
    auto result = parse(text, kFile);
    if (auto* error = std::get_if<ParseError>(&result)) {
        ADD_FAILURE() << "unexpected error: " << formatError(kFile, *error);
        return {};
    }
    return std::get<Script>(std::move(result));
}

// The reverse of parseOk: text that parses is the failure here, and the empty string returned then
// also fails the caller's search for words.
std::string parseError(std::string_view text) {
    auto result = parse(text, kFile);
    if (auto* error = std::get_if<ParseError>(&result)) return formatError(kFile, *error);
    ADD_FAILURE() << "parsed without an error";
    return {};
}

// Fields left out of the expected command keep their defaults. Since whole commands are compared,
// a parser that fills in a field it should leave alone fails as well.
struct ValidCase {
    std::string_view line;
    Command expected;  // `line` is always 1
};

// Commands share fields, so one field means different things: x is the time for wait, hold, drag
// and pinch but an axis for accel, and name holds the typed text, the key or the substring to look
// for. Quotes decide the kind of a preference value: absent without quotes asks for a missing key,
// while "absent" in quotes is ordinary text.
const ValidCase kValid[] = {
    {"pref set Hints 3", {.op = Op::PrefSet, .name = "Hints", .count = 3, .value = V::Int}},
    {"pref set \"sound on\" \"yes\"",
     {.op = Op::PrefSet, .name = "sound on", .text = "yes", .value = V::Text}},
    {"pref set Level -1", {.op = Op::PrefSet, .name = "Level", .count = -1, .value = V::Int}},
    {"frames 0", {.op = Op::Frames}},
    {"frames 120", {.op = Op::Frames, .count = 120}},
    {"wait 0.5", {.op = Op::Wait, .x = 0.5}},
    {"wait 2", {.op = Op::Wait, .x = 2}},
    {"wait .25", {.op = Op::Wait, .x = 0.25}},
    {"down 1 540 960.5", {.op = Op::Down, .id = 1, .at = {.x = 540, .y = 960.5}}},
    {"move 0 -10 2000", {.op = Op::Move, .at = {.x = -10, .y = 2000}}},
    {"up 3", {.op = Op::Up, .id = 3}},
    {"tap 540 960", {.op = Op::Tap, .at = {.x = 540, .y = 960}}},
    {"click \"HintButton\"", {.op = Op::Click, .name = "HintButton"}},
    {"click \"GamePanel/HintButton\"", {.op = Op::Click, .name = "GamePanel/HintButton"}},
    {"hold \"Door\" 1.5", {.op = Op::Hold, .name = "Door", .x = 1.5}},
    {"accel 0 -1 0.25", {.op = Op::Accel, .y = -1, .z = 0.25}},
    {"type \"hello world\"", {.op = Op::Type, .name = "hello world"}},
    {"type \"\"", {.op = Op::Type}},
    {"key Backspace", {.op = Op::Key, .name = "Backspace"}},
    {"key Return", {.op = Op::Key, .name = "Return"}},
    {"key Escape", {.op = Op::Key, .name = "Escape"}},
    {"clear-events", {.op = Op::ClearEvents}},
    {"expect scene 3", {.op = Op::ExpectScene, .count = 3}},
    {"expect active \"MainMenu (1)\"", {.op = Op::ExpectActive, .name = "MainMenu (1)"}},
    {"expect inactive \"Lock1\"", {.op = Op::ExpectInactive, .name = "Lock1"}},
    {"expect text \"LevelTxt\" \"Level 5\"",
     {.op = Op::ExpectText, .name = "LevelTxt", .text = "Level 5"}},
    {"expect text \"KeyText\" \"\"", {.op = Op::ExpectText, .name = "KeyText"}},
    {"expect pref Level 7", {.op = Op::ExpectPref, .name = "Level", .count = 7, .value = V::Int}},
    {"expect pref Lang \"English\"",
     {.op = Op::ExpectPref, .name = "Lang", .text = "English", .value = V::Text}},
    {"expect pref Lang absent", {.op = Op::ExpectPref, .name = "Lang", .value = V::Absent}},
    {"expect pref Lang \"absent\"",
     {.op = Op::ExpectPref, .name = "Lang", .text = "absent", .value = V::Text}},
    {"expect event \"\\\"ev\\\":\\\"vibrate\\\"\"",
     {.op = Op::ExpectEvent, .name = "\"ev\":\"vibrate\""}},
    {"expect no-event \"show_interstitial\"",
     {.op = Op::ExpectNoEvent, .name = "show_interstitial"}},
    // spacing, comments and escapes
    {"  frames\t 5  ", {.op = Op::Frames, .count = 5}},
    {"frames 5 # until the door opens", {.op = Op::Frames, .count = 5}},
    {"frames 5#no space needed", {.op = Op::Frames, .count = 5}},
    {"click \"A#B\" # a # inside quotes is text", {.op = Op::Click, .name = "A#B"}},
    {"type \"say \\\"#1\\\"\"# trailing", {.op = Op::Type, .name = "say \"#1\""}},
    {"type \"a\\\\b\"", {.op = Op::Type, .name = "a\\b"}},
    {"type \"\\\\\"", {.op = Op::Type, .name = "\\"}},
    // @NAME points, with and without an offset, wherever a point goes
    {"down 0 @\"Chest\"", {.op = Op::Down, .at = {.name = "Chest"}}},
    {"move 2 @\"Jar\"-0+40", {.op = Op::Move, .id = 2, .at = {.name = "Jar", .y = 40}}},
    {"tap @\"Shelf/Cup\"+12.5-3", {.op = Op::Tap, .at = {.name = "Shelf/Cup", .x = 12.5, .y = -3}}},
    {"tap @\"Say \\\"hi\\\"\"", {.op = Op::Tap, .at = {.name = "Say \"hi\""}}},
    {"tap @\"Coin\"# comment", {.op = Op::Tap, .at = {.name = "Coin"}}},
    {"drag 0 100 200 300.5 400 0.5",
     {.op = Op::Drag, .x = 0.5, .at = {.x = 100, .y = 200}, .to = {.x = 300.5, .y = 400}}},
    {"drag 1 @\"Coin1\" @\"Jar\"-0+40 0.5",
     {.op = Op::Drag, .id = 1, .x = 0.5, .at = {.name = "Coin1"}, .to = {.name = "Jar", .y = 40}}},
    {"drag 0 @\"Puddle\" -200 900 0",
     {.op = Op::Drag, .at = {.name = "Puddle"}, .to = {.x = -200, .y = 900}}},
    {"pinch 540 960 100 400 0.5",
     {.op = Op::Pinch, .x = 0.5, .at = {.x = 540, .y = 960}, .d1 = 100, .d2 = 400}},
    {"pinch @\"Bottle\" 300 80 1 90",
     {.op = Op::Pinch, .x = 1, .at = {.name = "Bottle"}, .d1 = 300, .d2 = 80, .degrees = 90}},
    {"pinch @\"Box\"+0-20 0 50 0.25 -45",
     {.op = Op::Pinch, .x = 0.25, .at = {.name = "Box", .y = -20}, .d2 = 50, .degrees = -45}},
    {"click-any \"NextLevel1\" \"NextLevel2\"",
     {.op = Op::ClickAny, .names = {"NextLevel1", "NextLevel2"}}},
    {"click-any \"WinPanel/NextLevel1\"", {.op = Op::ClickAny, .names = {"WinPanel/NextLevel1"}}},
    {"expect warning \"cannot play clip\"", {.op = Op::ExpectWarning, .name = "cannot play clip"}},
};

TEST(ScriptParse, ValidLinesGiveTheirFields) {
    for (const ValidCase& c : kValid) {
        SCOPED_TRACE(c.line);
        const Script script = parseOk(c.line);
        ASSERT_EQ(script.commands.size(), 1u);
        // The table is const and leaves the line number out, so it is filled in on a copy.
        Command expected = c.expected;
        expected.line = 1;
        EXPECT_EQ(script.commands[0], expected);
        // Ties the name used in messages to the syntax: what commandName gives for an op must
        // appear in a line that parses to it.
        EXPECT_NE(std::string_view(c.line).find(commandName(expected.op)), std::string::npos);
    }
}

struct MalformedCase {
    // May span several lines; the parser stops at the first error, so one message is expected
    // however many lines are wrong.
    std::string_view text;
    // Counted from 1, with blank lines and comments included.
    int line;
    std::vector<std::string_view> words;  // each must appear in "FILE:LINE: message"
};

// The words are fragments, so a message can be reworded around them. Columns count from 1 and
// point at the character at fault: in click "Hint the open quote is column 7, and in type "a\n"
// the backslash is column 8. The case with \r\n line ends expects "x" in quotes, so the carriage
// return must not become part of the word. In the last case a pref set after another command is
// refused, and the message names the command that came first and its line.
const MalformedCase kMalformed[] = {
    {"frames ten", 1, {"frames: expected a whole number of frames, got \"ten\""}},
    {"frames -3", 1, {"frames", "\"-3\"", "0 or more"}},
    {"frames 1.5", 1, {"whole number of frames", "\"1.5\""}},
    {"frames \"10\"", 1, {"whole number of frames", "quoted text \"10\""}},
    {"frames", 1, {"whole number of frames", "end of the line"}},
    {"frames 5 6", 1, {"frames", "extra", "\"6\"", "usage: frames N"}},
    {"frames 99999999999", 1, {"\"99999999999\"", "too large"}},
    {"wait soon", 1, {"wait", "seconds", "\"soon\""}},
    {"wait -1", 1, {"seconds", "\"-1\"", "0 or more"}},
    {"wait 1e3", 1, {"seconds", "\"1e3\""}},
    {"wait inf", 1, {"seconds", "\"inf\""}},
    {"wait 1.2.3", 1, {"seconds", "\"1.2.3\""}},
    {"down 0 10", 1, {"down", "expected a Y coordinate", "end of the line"}},
    {"down -1 10 10", 1, {"touch id", "\"-1\""}},
    {"up", 1, {"up", "touch id", "end of the line"}},
    {"up 0 5", 1, {"extra", "usage: up ID"}},
    {"tap 10 abc", 1, {"tap", "expected a Y coordinate", "\"abc\""}},
    {"click HintButton", 1, {"click", "object name in double quotes", "\"HintButton\""}},
    {"click \"\"", 1, {"object name", "empty"}},
    {"click \"A//B\"", 1, {"\"A//B\"", "empty part"}},
    {"expect active \"/B\"", 1, {"expect active", "empty part"}},
    {"click \"Hint", 1, {"unterminated", "column 7"}},
    {"type \"abc\\", 1, {"unterminated"}},
    {"type \"a\\n\"", 1, {"unknown escape \\n", "column 8"}},
    {"type \"abc\"def", 1, {"expected a space", "\"def\""}},
    {"click foo\"bar\"", 1, {"unexpected \"", "\"foo\""}},
    {"hold \"Door\"", 1, {"hold", "seconds", "end of the line"}},
    {"hold \"Door\" -2", 1, {"hold", "\"-2\"", "0 or more"}},
    {"accel 0 0", 1, {"accel", "Z acceleration", "end of the line"}},
    {"type hello", 1, {"type", "double quotes", "\"hello\""}},
    {"key Tab", 1, {"key", "Backspace, Return or Escape", "\"Tab\""}},
    {"key \"Return\"", 1, {"key", "quoted text \"Return\""}},
    {"key", 1, {"key", "end of the line"}},
    {"clear-events now", 1, {"clear-events", "extra", "\"now\""}},
    {"expect",
     1,
     {"expect: expected scene, active, inactive, text, pref, event, no-event or warning",
      "end of the line"}},
    {"expect visible \"A\"", 1, {"expect", "\"visible\""}},
    {"expect scene", 1, {"expect scene", "scene index", "end of the line"}},
    {"expect scene two", 1, {"scene index", "\"two\""}},
    {"expect text \"A\"", 1, {"expect text", "text in double quotes", "end of the line"}},
    {"expect text \"A\" B", 1, {"expect text", "\"B\""}},
    {"expect pref Level", 1, {"expect pref", "absent", "end of the line"}},
    {"expect pref Level maybe", 1, {"expect pref", "\"maybe\""}},
    {"expect pref \"\" 1", 1, {"preference key", "quoted text \"\" (empty)"}},
    {"pref set Level absent", 1, {"pref set", "whole number or a quoted text", "\"absent\""}},
    {"pref set Level", 1, {"pref set", "end of the line"}},
    {"pref", 1, {"pref: expected set", "end of the line"}},
    {"expect event \"\"", 1, {"expect event", "empty"}},
    {"expect no-event", 1, {"expect no-event", "substring", "end of the line"}},
    {"fly 1 2", 1, {"unknown command \"fly\""}},
    {"Frames 5", 1, {"unknown command \"Frames\""}},
    {"\"frames\" 5", 1, {"expected a command", "quoted text \"frames\""}},
    {"type \"\xD0\"", 1, {"UTF-8", "column 7"}},  // cut-off Cyrillic letter
    {"type \"\xCF\xF0\xE8\"", 1, {"UTF-8"}},      // Windows-1251 text
    {"type \"\xC0\xAF\"", 1, {"UTF-8"}},          // overlong "/"
    {"type \"\xED\xA0\x80\"", 1, {"UTF-8"}},      // surrogate
    // the gestures and @NAME points
    {"drag 0 10 20 30", 1, {"drag", "a Y coordinate", "end of the line"}},
    {"drag 0 10 20 30 40", 1, {"drag", "seconds", "end of the line"}},
    {"drag 0 10 20 30 40 -1", 1, {"drag", "seconds", "\"-1\"", "0 or more"}},
    {"drag 0 10 20 30 40 1 2", 1, {"extra", "usage: drag ID X1 Y1 X2 Y2 S"}},
    {"drag \"A\" 10 20 30 40 1", 1, {"drag", "touch id", "quoted text \"A\""}},
    {"drag 0 @\"A\" 1", 1, {"drag", "a Y coordinate", "end of the line"}},
    {"drag 0 \"A\" @\"B\" 1", 1, {"drag", "X coordinate or @NAME", "quoted text \"A\""}},
    {"pinch 540 960 100", 1, {"pinch", "end distance", "end of the line"}},
    {"pinch 540 960 -5 100 1", 1, {"pinch", "start distance", "\"-5\"", "0 or more"}},
    {"pinch 540 960 100 200 1 north", 1, {"pinch", "angle in degrees", "\"north\""}},
    {"pinch 540 960 100 200 1 45 9", 1, {"extra", "usage: pinch X Y D1 D2 S [DEG]"}},
    {"tap @Chest", 1, {"after @", "double quotes", "column 5"}},
    {"tap @", 1, {"after @", "column 5"}},
    {"tap @\"\"", 1, {"tap", "object name after @", "(empty)"}},
    {"tap @\"A//B\"", 1, {"empty part"}},
    {"tap @\"Chest", 1, {"unterminated", "column 6"}},
    {"tap @\"Chest\"+10", 1, {"offset of @\"Chest\"", "+DX+DY", "\"+10\""}},
    {"tap @\"Chest\"10+10", 1, {"offset", "\"10+10\""}},
    {"tap @\"Chest\"+1+2x", 1, {"offset", "\"+1+2x\""}},
    {"tap @\"Chest\"+a+2", 1, {"offset", "\"+a+2\""}},
    {"click @\"Chest\"", 1, {"click", "object name in double quotes", "the point @\"Chest\""}},
    {"hold @\"Chest\" 1", 1, {"hold", "object name in double quotes", "@\"Chest\""}},
    {"expect text \"A\" @\"B\"", 1, {"expect text", "text in double quotes", "@\"B\""}},
    {"pref set Level @\"A\"", 1, {"pref set", "whole number or a quoted text", "@\"A\""}},
    {"frames @\"A\"", 1, {"whole number of frames", "the point @\"A\""}},
    {"click-any", 1, {"click-any", "object name", "end of the line"}},
    {"click-any \"A\" B", 1, {"click-any", "object name", "\"B\""}},
    {"click-any \"A\" \"\"", 1, {"click-any", "empty"}},
    {"expect warning", 1, {"expect warning", "substring", "end of the line"}},
    {"expect warning \"\"", 1, {"expect warning", "empty"}},
    {"expect warning \"a\" \"b\"", 1, {"extra", "usage: expect warning \"SUBSTRING\""}},
    {"frames 1\ntap 5 5\ndrag 0 @\"A\" @\"B\" soon\n", 3, {"drag", "seconds", "\"soon\""}},
    {"frames 1\n\n# comment\nfrobnicate\n", 4, {"unknown command \"frobnicate\""}},
    {"frames x\nframes y\n", 1, {"\"x\""}},
    {"frames 1\r\nwait x\r\n", 2, {"\"x\""}},
    {"pref set A 1\n# setup done\n\nframes 1\npref set B 2\n",
     5,
     {"pref set", "top of the script", "\"frames\" on line 4"}},
};

TEST(ScriptParse, MalformedLinesNameTheLineAndTheProblem) {
    for (const MalformedCase& c : kMalformed) {
        SCOPED_TRACE(c.text);
        const std::string message = parseError(c.text);
        EXPECT_TRUE(message.starts_with(kFile + ":" + std::to_string(c.line) + ": ")) << message;
        for (std::string_view word : c.words) {
            EXPECT_NE(message.find(word), std::string::npos)
                << "missing <" << word << "> in " << message;
        }
    }
}

TEST(ScriptParse, WholeScriptKeepsOrderAndSourceLines) {
    // Mixes what editors leave behind: a UTF-8 byte order mark at the start, both \r\n and \n line
    // ends, and no newline at the end. None of it may reach a command or shift the line count.
    const Script script = parseOk(
        "\xEF\xBB\xBF# level 3 play-through\r\n"
        "pref set Level 3\r\n"
        "\r\n"
        "pref set Lang \"Russian\"\n"
        "   # the door needs a moment\n"
        "frames 2\n"
        "click \"Door\"\n"
        "expect scene 4");  // no final newline
    EXPECT_EQ(script.file, kFile);
    const std::vector<std::pair<Op, int>> expected = {
        {Op::PrefSet, 2}, {Op::PrefSet, 4}, {Op::Frames, 6}, {Op::Click, 7}, {Op::ExpectScene, 8}};
    ASSERT_EQ(script.commands.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(script.commands[i].op, expected[i].first) << i;
        EXPECT_EQ(script.commands[i].line, expected[i].second) << i;
    }
    EXPECT_EQ(script.commands[1].text, "Russian");
    EXPECT_EQ(script.commands[4].count, 4);
}

TEST(ScriptParse, EmptyAndCommentOnlyScriptsHaveNoCommands) {
    // The last text also has a line of only spaces and a tab, and ends in a comment with no
    // newline after it.
    for (std::string_view text : {"", "\n\n", "# only a comment\n   \t\n#another"}) {
        EXPECT_TRUE(parseOk(text).commands.empty()) << text;
    }
}

TEST(ScriptParse, CyrillicTextsStayByteExact) {
    const Script script = parseOk(
        "pref set Name \"Игрок\"\n"
        "type \"Привет, мир\" # ввод\n"
        "expect text \"LevelTxt\" \"Уровень 5\"\n");
    ASSERT_EQ(script.commands.size(), 3u);
    // The bytes are spelled out so that the check does not depend on how a literal is shown or
    // normalised: five Cyrillic letters take two bytes each, ten in all.
    EXPECT_EQ(script.commands[0].text, "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA");
    // type keeps its text in name, not in text. The Cyrillic comment after the closing quote must
    // not leave a trace.
    EXPECT_EQ(script.commands[1].name,
              "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, "
              "\xD0\xBC\xD0\xB8\xD1\x80");
    EXPECT_EQ(script.commands[2].text,
              "\xD0\xA3\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB5\xD0\xBD\xD1\x8C 5");
}

TEST(ScriptSplitPath, SplitsOnSlashes) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(splitPath("HintButton"), Parts{"HintButton"});
    // Only slashes separate; spaces and brackets belong to the name.
    EXPECT_EQ(splitPath("MainMenu (1)/Main"), (Parts{"MainMenu (1)", "Main"}));
    EXPECT_EQ(splitPath("A/B/C"), (Parts{"A", "B", "C"}));
    // A slash at the end gives an empty last part and is not swallowed, so a caller can tell "A/"
    // from "A".
    EXPECT_EQ(splitPath("A/"), (Parts{"A", ""}));
}

}  // namespace
}  // namespace eng::script

// --- the runner: gestures, @NAME points, click-any, warnings ---

namespace {

// Writes down every touch the game sees, frame by frame.
struct TouchLog : eng::Component {
    struct Seen {
        std::uint64_t frame;
        eng::Touch touch;
    };
    // Grows by one entry per touch per frame, so a finger's number of entries is the number of
    // frames in which it was seen. Tests that run several scripts clear it between runs.
    std::vector<Seen> seen;
    void update() override {
        for (const eng::Touch& t : world().input().touches())
            seen.push_back({world().time().frameCount, t});
    }
    // Picks out one finger's touches in frame order. They are copies, so they stay valid when the
    // log is cleared.
    std::vector<eng::Touch> of(int id) const {
        std::vector<eng::Touch> out;
        for (const Seen& s : seen)
            if (s.touch.fingerId == id) out.push_back(s.touch);
        return out;
    }
};

struct Buttons : eng::Component {
    int clicks = 0;
    // Two ways to write a line when clicked: through world().log, which the runner counts as a
    // warning, and through world().info, which it does not. Empty text writes nothing.
    std::string warnOnClick, infoOnClick;
    void onPointerClick(const eng::PointerEvent&) override {
        ++clicks;
        if (!warnOnClick.empty()) world().log(warnOnClick);
        if (!infoOnClick.empty()) world().info(infoOnClick);
    }
    bool handlesPointer() const override { return true; }
};

// A screen of buttons on a canvas whose centre is the screen's (540, 960), y up.
struct RunnerTest : ::testing::Test {
    // The runners listen to the world's trace until the world is gone, so they outlive it, and
    // their scripts outlive them.
    std::vector<std::unique_ptr<eng::script::Script>> scripts;
    std::vector<std::unique_ptr<eng::ScriptRunner>> runners;
    // Members are destroyed in reverse order of declaration: first the world, then the runners,
    // then the scripts. Moving this member above the two vectors would undo that.
    enginetest::TestWorld tw;
    // This reference and the two pointers below are set from tw as the fixture is built, so they
    // must stay after it.
    eng::World& world = tw.world;
    eng::Object* canvas = world.create("Canvas");
    TouchLog* log = world.create("Log")->add<TouchLog>();
    std::string failure;

    // With this scale one canvas unit is one screen pixel. A button at (-200, 300) therefore lies
    // at (540 - 200, 960 - 300), which is (340, 660) on the screen.
    RunnerTest() { canvas->setLocalScale({eng::kCanvasScale, eng::kCanvasScale, 1}); }

    Buttons* button(const char* name, eng::Vec2 pos, bool active = true) {
        eng::Object* o = world.create(name, canvas);
        o->setLocalPosition({pos.x, pos.y, 0});
        // The pivot in the middle makes the object's position the centre of its 100 by 100 box, so
        // a test can work out by hand where an @NAME point falls.
        o->setRect(eng::RectShape{{100, 100}, {0.5f, 0.5f}});
        o->add<eng::Image>();
        o->setActive(active);
        return o->add<Buttons>();
    }
    // Runs `text` as a script; the exit code, with `failure` set.
    int run(std::string_view text) {
        auto parsed = eng::script::parse(text, "s.txt");
        if (auto* e = std::get_if<eng::script::ParseError>(&parsed)) {
            ADD_FAILURE() << eng::script::formatError("s.txt", *e);
            // Differs from the runner's 0 and 1, so a script that does not parse cannot pass for
            // one that ran and failed as expected.
            return -1;
        }
        // The script lives on the heap, so its address holds while the vector grows. That matters
        // because a test may call run several times and every earlier script and runner is kept.
        scripts.push_back(std::make_unique<eng::script::Script>(
            std::get<eng::script::Script>(std::move(parsed))));
        runners.push_back(std::make_unique<eng::ScriptRunner>(world, *scripts.back()));
        eng::ScriptRunner& runner = *runners.back();
        // Handed over before the run starts, so the script is judged as if these warnings had come
        // at its beginning.
        for (const std::string& w : outsideWarnings) runner.addWarning(w);
        int rc = runner.run();
        // Replaced on each run, so a test has to check it before it runs the next script.
        failure = runner.failure();
        return rc;
    }
    std::vector<std::string> outsideWarnings;
};

float distance(eng::Vec2 a, eng::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST_F(RunnerTest, DragMovesEveryFrameAlongTheLineAndReleasesAtTheEnd) {
    button("Coin", {-200, 300});  // screen (340, 660)
    button("Jar", {200, -300});   // screen (740, 1260)
    // The offset is in screen pixels with y down, so -0+40 moves the end from (740, 1260) to (740,
    // 1300). The two frames afterwards would show a touch that was not released.
    ASSERT_EQ(run("drag 3 @\"Coin\" @\"Jar\"-0+40 0.1\nframes 2"), 0) << failure;
    const auto touches = log->of(3);
    ASSERT_EQ(touches.size(), 8u);  // began, six moves (0.1 s), ended
    EXPECT_EQ(touches.front().phase, eng::TouchPhase::Began);
    EXPECT_NEAR(touches.front().position.x, 340, 0.01);
    EXPECT_NEAR(touches.front().position.y, 660, 0.01);
    float last = 0;
    // Entries 1 to 6 are the moves; the first and last are checked on their own. The line check
    // divides by the full way in x (740 - 340 = 400) and in y (1300 - 660 = 640): a point is on
    // the line when both shares are equal.
    for (std::size_t i = 1; i + 1 < touches.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(touches[i].phase, eng::TouchPhase::Moved);
        const float travelled = distance(touches[i].position, touches.front().position);
        EXPECT_GT(travelled, last);  // a step every frame
        last = travelled;
        // on the straight line from the coin to 40 px below the jar
        EXPECT_NEAR((touches[i].position.x - 340) / 400, (touches[i].position.y - 660) / 640, 1e-4);
    }
    // The sixth move already has to be at the end point, so that lifting the finger adds no jump.
    EXPECT_NEAR(touches[6].position.x, 740, 0.01);
    EXPECT_NEAR(touches[6].position.y, 1300, 0.01);
    EXPECT_EQ(touches.back().phase, eng::TouchPhase::Ended);
    EXPECT_EQ(log->seen.back().touch.phase, eng::TouchPhase::Ended);  // nothing stays down
}

TEST_F(RunnerTest, PinchSpreadsOrClosesTwoFingersAboutItsCentreAtAnAngle) {
    struct Case {
        const char* line;
        eng::Vec2 centre;
        float d1, d2, degrees;
    };
    // The third case works out its centre from the box: (640, 660) moved by +10-20 gives (650,
    // 640).
    const Case cases[] = {
        {"pinch 540 960 100 300 0.1", {540, 960}, 100, 300, 0},
        {"pinch 540 960 300 80 0.1 90", {540, 960}, 300, 80, 90},
        {"pinch @\"Box\"+10-20 60 200 0.1 45", {650, 640}, 60, 200, 45},
    };
    button("Box", {100, 300});  // screen (640, 660)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The same world serves all the cases, so touches of the previous pinch are removed first.
        log->seen.clear();
        ASSERT_EQ(run(c.line), 0) << failure;
        // A pinch uses fingers 0 and 1. Their lists have the same length and run side by side, so
        // one index means the same frame in both.
        const auto zero = log->of(0), one = log->of(1);
        ASSERT_EQ(zero.size(), 8u);
        ASSERT_EQ(one.size(), 8u);
        EXPECT_EQ(zero.front().phase, eng::TouchPhase::Began);
        EXPECT_EQ(one.front().phase, eng::TouchPhase::Began);
        EXPECT_EQ(zero.back().phase, eng::TouchPhase::Ended);
        EXPECT_EQ(one.back().phase, eng::TouchPhase::Ended);
        EXPECT_NEAR(distance(zero.front().position, one.front().position), c.d1, 0.01);
        // Entry 6 is the last move, where the fingers must have reached the end distance. The
        // release that follows is left out of the loop below as well.
        EXPECT_NEAR(distance(zero[6].position, one[6].position), c.d2, 0.01);
        for (std::size_t i = 0; i + 1 < zero.size(); ++i) {
            SCOPED_TRACE(i);
            // The midpoint has to hold in every frame, so both fingers move by the same amount in
            // opposite directions.
            const eng::Vec2 mid{(zero[i].position.x + one[i].position.x) / 2,
                                (zero[i].position.y + one[i].position.y) / 2};
            EXPECT_NEAR(mid.x, c.centre.x, 0.01);
            EXPECT_NEAR(mid.y, c.centre.y, 0.01);
            // touch 1 lies at `degrees`, counter-clockwise as seen (screen y down)
            const float angle = std::atan2(-(one[i].position.y - zero[i].position.y),
                                           one[i].position.x - zero[i].position.x);
            // atan2 gives radians, hence the conversion. In the 90 degree case touch 1 starts 300
            // pixels straight above touch 0, so the call is atan2(300, 0), a quarter turn.
            EXPECT_NEAR(angle * 180 / 3.14159265f, c.degrees, 0.01);
            if (i > 0) {
                const float before = distance(zero[i - 1].position, one[i - 1].position);
                const float now = distance(zero[i].position, one[i].position);
                // One check serves both directions: spreading from 100 to 300 wants true on both
                // sides, and closing from 300 to 80 wants false on both.
                EXPECT_EQ(now > before, c.d2 > c.d1);
            }
        }
    }
}

TEST_F(RunnerTest, AtNameOfAnInactiveOrMissingObjectFailsItsLineAndTouchesNothing) {
    // An object that exists but is inactive gets a different message from a name that is not
    // found, so both kinds appear in the table.
    button("Hidden", {0, 0}, false);
    button("Shown", {0, 0});
    struct Case {
        const char* script;
        const char* message;
    };
    // In the second case the start is a visible button and only the end is missing. The log must
    // still be empty, so a drag has to look up both points before it puts the finger down.
    const Case cases[] = {
        {"frames 1\ndrag 0 @\"Hidden\" 10 10 0.1", "s.txt:2: drag: \"Hidden\" is not active"},
        {"drag 0 @\"Shown\" @\"Nope\" 0.1", "s.txt:1: drag: no object \"Nope\""},
        {"pinch @\"Hidden\" 10 100 1", "s.txt:1: pinch: \"Hidden\" is not active"},
        {"tap @\"Hidden\"+5+5", "s.txt:1: tap: \"Hidden\" is not active"},
        {"# start\ndown 0 @\"Canvas/Nope\"", "s.txt:2: down: no object \"Canvas/Nope\""},
        {"move 0 @\"Hidden\"", "s.txt:1: move: \"Hidden\" is not active"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Emptied before each run, so the final check speaks for this script alone.
        log->seen.clear();
        EXPECT_EQ(run(c.script), 1);
        EXPECT_EQ(failure, c.message);
        EXPECT_TRUE(log->seen.empty());
    }
}

TEST_F(RunnerTest, ClickAnyTapsTheFirstActiveNameAndFailsWhenNoneIs) {
    Buttons* first = button("NextLevel1", {0, 300}, false);
    Buttons* second = button("NextLevel2", {0, -300});
    Buttons* third = button("Other", {0, 0});
    // The names are tried in the order given. The first is inactive and skipped, the second is
    // tapped, and the third is never reached although it is active.
    ASSERT_EQ(run("click-any \"NextLevel1\" \"NextLevel2\" \"Other\""), 0) << failure;
    EXPECT_EQ(first->clicks, 0);
    EXPECT_EQ(second->clicks, 1);
    EXPECT_EQ(third->clicks, 0);

    // An inactive name and an unknown one are skipped alike. Only when none is left does the line
    // fail, and the message then lists all the names tried.
    EXPECT_EQ(run("frames 1\nclick-any \"NextLevel1\" \"Missing\""), 1);
    EXPECT_EQ(failure, "s.txt:2: click-any: none of \"NextLevel1\", \"Missing\" is active");
    EXPECT_EQ(first->clicks, 0);
}

TEST_F(RunnerTest, AWarningFailsTheRunUnlessTheScriptExpectsIt) {
    // The warning has quotes of its own. They appear in the failure message as they are, inside
    // the quotes the runner adds.
    button("Broken", {0, 0})->warnOnClick = "\"Broken\" cannot play clip \"Spin\": no such clip";
    button("Chatty", {0, 300})->infoOnClick = "Shake event detected at time 1";
    struct Case {
        const char* script;
        int rc;
        const char* message;  // the failure, when rc is 1
    };
    // An expected warning may come before or after its expect line, because the match is settled
    // only at the end of the script. A warning is blamed on the line that was running, and an
    // expectation that was never met on its own line. Where both go wrong, as with "no sound", the
    // unexpected warning is the one reported.
    const Case cases[] = {
        {"frames 1\nclick \"Broken\"\nframes 1", 1,
         "s.txt:2: the game logged a warning: \"\"Broken\" cannot play clip \"Spin\": no such "
         "clip\" (if the script means it, say expect warning \"...\")"},
        {"click \"Broken\"\nexpect warning \"cannot play clip\"", 0, ""},
        {"expect warning \"cannot play clip\"\nclick \"Broken\"", 0, ""},  // anywhere in the script
        {"click \"Broken\"\nexpect warning \"no sound\"", 1, "s.txt:1: the game logged a warning"},
        {"frames 1\nexpect warning \"cannot play clip\"\nframes 1", 1,
         "s.txt:2: expected a warning containing \"cannot play clip\"; none came by the end of "
         "the script"},
        {"click \"Chatty\"\nframes 1", 0, ""},  // a line logged on purpose is no warning
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(c.script), c.rc);
        // Compares only the beginning, so a case can leave off the end of a long message. An empty
        // expected text would match any failure, which is why passing cases are also checked for
        // an empty one.
        EXPECT_TRUE(failure.starts_with(c.message)) << failure;
        if (c.rc == 0) {
            EXPECT_EQ(failure, "");
        }
    }
}

TEST_F(RunnerTest, WarningsFromOutsideTheWorldCountToo) {
    outsideWarnings = {"prefs.json: cannot read the preferences (line 1); starting afresh"};
    EXPECT_EQ(run("frames 1"), 1);
    EXPECT_NE(failure.find("s.txt:1: the game logged a warning: \"prefs.json: cannot read"),
              std::string::npos)
        << failure;
    // The list is still set, so this run is given the same warning again and passes only because
    // the script expects it.
    EXPECT_EQ(run("frames 1\nexpect warning \"cannot read the preferences\""), 0) << failure;
}

}  // namespace
