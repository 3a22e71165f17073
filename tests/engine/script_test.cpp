#include "engine/script.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace eng::script {

// Readable failures: gtest would otherwise print the command as raw bytes.
void PrintTo(const Command& c, std::ostream* os) {
    *os << "{op " << commandName(c.op) << ", line " << c.line << ", name \"" << c.name
        << "\", text \"" << c.text << "\", id " << c.id << ", x " << c.x << ", y " << c.y << ", z "
        << c.z << ", count " << c.count << ", value " << static_cast<int>(c.value) << "}";
}

namespace {

using V = Command::Value;

const std::string kFile = "tests/scripts/a.txt";

Script parseOk(std::string_view text) {
    auto result = parse(text, kFile);
    if (auto* error = std::get_if<ParseError>(&result)) {
        ADD_FAILURE() << "unexpected error: " << formatError(kFile, *error);
        return {};
    }
    return std::get<Script>(std::move(result));
}

std::string parseError(std::string_view text) {
    auto result = parse(text, kFile);
    if (auto* error = std::get_if<ParseError>(&result)) return formatError(kFile, *error);
    ADD_FAILURE() << "parsed without an error";
    return {};
}

struct ValidCase {
    std::string_view line;
    Command expected;  // `line` is always 1
};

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
    {"down 1 540 960.5", {.op = Op::Down, .id = 1, .x = 540, .y = 960.5}},
    {"move 0 -10 2000", {.op = Op::Move, .x = -10, .y = 2000}},
    {"up 3", {.op = Op::Up, .id = 3}},
    {"tap 540 960", {.op = Op::Tap, .x = 540, .y = 960}},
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
};

TEST(ScriptParse, ValidLinesGiveTheirFields) {
    for (const ValidCase& c : kValid) {
        SCOPED_TRACE(c.line);
        const Script script = parseOk(c.line);
        ASSERT_EQ(script.commands.size(), 1u);
        Command expected = c.expected;
        expected.line = 1;
        EXPECT_EQ(script.commands[0], expected);
        EXPECT_NE(std::string_view(c.line).find(commandName(expected.op)), std::string::npos);
    }
}

struct MalformedCase {
    std::string_view text;
    int line;
    std::vector<std::string_view> words;  // each must appear in "FILE:LINE: message"
};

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
     {"expect: expected scene, active, inactive, text, pref, event or no-event",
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
    EXPECT_EQ(script.commands[0].text, "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA");
    EXPECT_EQ(script.commands[1].name,
              "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, "
              "\xD0\xBC\xD0\xB8\xD1\x80");
    EXPECT_EQ(script.commands[2].text,
              "\xD0\xA3\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB5\xD0\xBD\xD1\x8C 5");
}

TEST(ScriptSplitPath, SplitsOnSlashes) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(splitPath("HintButton"), Parts{"HintButton"});
    EXPECT_EQ(splitPath("MainMenu (1)/Main"), (Parts{"MainMenu (1)", "Main"}));
    EXPECT_EQ(splitPath("A/B/C"), (Parts{"A", "B", "C"}));
    EXPECT_EQ(splitPath("A/"), (Parts{"A", ""}));
}

}  // namespace
}  // namespace eng::script
