// Damaged data: each row is an input that once crashed, hung or silently misbehaved, and the
// clear error or the safe behaviour it gets instead.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/assets.h"
#include "engine/files.h"
#include "engine/headless.h"
#include "engine/json_text.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/script.h"
#include "engine/world.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, eng::PrefValue>;
using Files = std::map<std::string, std::string>;  // asset path -> text

// Reserves the full length first, as some rows ask for 100000 copies. n must not be negative: the
// cast to size_t would turn it into a huge size.
std::string repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

bool mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened comes back
// as an empty text, so a test that expects content fails on the comparison.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh directory, removed afterwards.
class TempDir {
  public:
    // mkdtemp replaces the X's in place and creates the directory. path_ is set only when that
    // worked, so the destructor removes nothing but a directory made here.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "bad_data.XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    // The error_code form does not throw on a failed removal; an exception leaving a destructor
    // would end the whole test program.
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would remove the directory while the first owner still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // A name may hold folders, such as "clips/Wave.json". They are made first, because ofstream
    // creates a file but not the directories above it.
    void put(const std::string& name, const std::string& text) const {
        fs::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << text;
    }

  private:
    fs::path path_;
};

// --- preferences ---

struct PrefFault {
    const char* name;
    std::string text;
    Values kept;          // what the store holds afterwards
    bool wholeFileAside;  // moved away (true) or copied away with the good keys saved (false)
    const char* warning;  // part of the one warning
};

// GoogleTest finds this overload through the argument's type and prints the row's name in messages
// instead of the bytes of the struct.
void PrintTo(const PrefFault& f, std::ostream* out) {
    *out << f.name;
}

// `values` is pasted in as raw text, without outer braces, so a row can hold what a JSON library
// would not write, such as 1e400 or 100000 open brackets.
std::string prefsWith(const std::string& values) {
    return R"({"version":1,"values":{)" + values + "}}";
}

class PrefFaults : public ::testing::TestWithParam<PrefFault> {};

// Opens a store on the damaged file, then a second one on what the first left behind. The first
// must keep the good keys, warn once and put the damaged text aside; the second must find the same
// keys and have nothing to report.
TEST_P(PrefFaults, AreSetAsideAndTheGameStartsWithEveryGoodKey) {
    const PrefFault& f = GetParam();
    TempDir dir;
    // The directory is fresh, so the first number for a file set aside is free and the name ends
    // in 1.
    const std::string file = dir.file("prefs.json"), aside = file + ".corrupt-1";
    dir.put("prefs.json", f.text);
    std::vector<std::string> warnings;
    auto warn = [&](const std::string& m) { warnings.push_back(m); };
    {
        // The inner scope ends this store before the files are looked at, so the checks below see
        // the state it leaves on disk.
        eng::PrefStore store(eng::hostFileSystem(), file, warn);
        EXPECT_EQ(store.all(), f.kept);
    }
    // An ASSERT, because the next lines read warnings[0] and would run past an empty vector.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(mentions(warnings[0], f.warning)) << warnings[0];
    EXPECT_TRUE(mentions(warnings[0], aside)) << warnings[0];
    EXPECT_EQ(slurp(aside), f.text);  // the evidence, byte for byte
    // A file moved away leaves its old path empty; one that was copied is still there, now with
    // the good keys.
    EXPECT_EQ(fs::exists(file), !f.wholeFileAside);
    // The next start reads what was kept, without a word.
    eng::PrefStore again(eng::hostFileSystem(), file, warn);
    // Where the whole file went aside, this store starts with no file at all, and that too must
    // pass without a warning: the count stays at 1.
    EXPECT_EQ(again.all(), f.kept);
    EXPECT_EQ(warnings.size(), 1u);
}

// One integer and one text, so both kinds of value are seen to survive. It must say the same as
// kProgressJson below.
const Values kProgress{{"MaxLevel", 7}, {"level3", "true"}};
// Ends in a comma so that a row can append its bad entry directly; used alone it would not be
// valid JSON.
const std::string kProgressJson = R"("MaxLevel":7,"level3":"true",)";

// The first three rows fail while the text is parsed, so no key can be kept and the whole file
// goes aside. The others are valid JSON and lose only their wrong keys. The two integer rows lie
// one past the ends of a 32-bit int: 2147483647 + 1 and -2147483648 - 1. 2.0 and 1e3 are whole in
// value but written as floating-point numbers, which is enough to refuse them. With two bad keys
// there is still one warning, which counts the second as "1 more".
INSTANTIATE_TEST_SUITE_P(
    Table, PrefFaults,
    ::testing::Values(
        PrefFault{"NumberBeyondDouble",
                  prefsWith(kProgressJson + R"("BrainX":1e400)"),
                  {},
                  true,
                  "1e400"},
        PrefFault{"DeepArrays",
                  prefsWith(kProgressJson + R"("a":)" + repeat("[", 100000) + repeat("]", 100000)),
                  {},
                  true,
                  "nested deeper than"},
        PrefFault{"DeepArraysAlone",
                  repeat("[", 100000) + repeat("]", 100000),
                  {},
                  true,
                  "nested deeper than"},
        PrefFault{"FractionalHints", prefsWith(kProgressJson + R"("BrainX":2.5)"), kProgress, false,
                  "/values/BrainX: expected a 32-bit integer or a string, got 2.5"},
        PrefFault{"NullLanguage", prefsWith(kProgressJson + R"("Translate":null)"), kProgress,
                  false, "/values/Translate"},
        PrefFault{"TwoBadKeys", prefsWith(kProgressJson + R"("a":true,"b":[1])"), kProgress, false,
                  "(and 1 more)"},
        // Single wrong values, once a reason to discard the whole store.
        PrefFault{"WholeFloatValue", prefsWith(kProgressJson + R"("a":2.0)"), kProgress, false,
                  "/values/a"},
        PrefFault{"ExponentValue", prefsWith(kProgressJson + R"("a":1e3)"), kProgress, false,
                  "/values/a"},
        PrefFault{"NestedObject", prefsWith(kProgressJson + R"("a":{"b":1})"), kProgress, false,
                  "/values/a"},
        PrefFault{"AboveInt32", prefsWith(kProgressJson + R"("a":2147483648)"), kProgress, false,
                  "/values/a"},
        PrefFault{"BelowInt32", prefsWith(kProgressJson + R"("a":-2147483649)"), kProgress, false,
                  "/values/a"}),
    [](const auto& info) { return std::string(info.param.name); });

// Opening a FIFO for reading waits until some process opens it for writing, so a plain open would
// hang the start of the game. The store must notice the file type, set the FIFO aside like a
// damaged file and start empty.
TEST(PrefStoreBadData, AFifoInPlaceOfTheStoreIsRefusedNotWaitedOn) {
    TempDir dir;
    const std::string file = dir.file("prefs.json");
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    std::vector<std::string> warnings;
    auto warn = [&](const std::string& m) { warnings.push_back(m); };
    {
        eng::PrefStore store(eng::hostFileSystem(), file, warn);  // blocked here before
        EXPECT_TRUE(store.all().empty());
        // The old path must be usable again after the FIFO is set aside: a new store reads this 2
        // back below.
        store.setInt("MaxLevel", 2);
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(mentions(warnings[0], "not a regular file (a FIFO)")) << warnings[0];
    struct stat st;
    // lstat looks at the node without opening it; reading it with slurp() would block here.
    ASSERT_EQ(::lstat((file + ".corrupt-1").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(eng::PrefStore(eng::hostFileSystem(), file, warn).getInt("MaxLevel"), 2);
    // The file system refuses a FIFO by itself as well: read() gives nullopt instead of waiting
    // for a writer.
    EXPECT_EQ(eng::hostFileSystem().read(file + ".corrupt-1"), std::nullopt);
}

// A temp file's name ends in the process id of its writer. One whose process is gone is removed,
// and so is one with this process's own id: no store has been opened here yet, so it can only stem
// from an earlier process that had the same number. The files of a live process, of another store
// or with a suffix that is no number must stay.
TEST(PrefStoreBadData, TempFilesOfKilledRunsAreRemovedAtTheNextStart) {
    TempDir dir;
    const std::string file = dir.file("prefs.json");
    pid_t child = ::fork();
    // _exit leaves at once, without running the exit handlers or flushing the stream buffers that
    // the child copied from the test program.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    // Waiting also reaps the child. Until then it would remain as a zombie, whose process id still
    // counts as existing.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);  // a pid that no longer runs
    const std::string dead = file + ".tmp." + std::to_string(child);
    const std::string own = file + ".tmp." + std::to_string(::getpid());
    const std::vector<std::string> kept = {
        file + ".tmp." + std::to_string(::getppid()),  // a live writer's
        file + ".tmp.backup",                          // not a temp file of ours
        dir.file("other.json.tmp." + std::to_string(child)),
    };
    for (const std::string& f : kept) dir.put(fs::path(f).filename().string(), "x");
    // Cut off in the middle of a key, as a run killed during its write would leave it.
    dir.put(fs::path(dead).filename().string(), "{\"version\":1,\"val");
    dir.put(fs::path(own).filename().string(), "{\"version\":1,\"val");
    dir.put("prefs.json", prefsWith(R"("MaxLevel":4)"));
    // The warning callback fails the test, so the clean-up has to be silent.
    eng::PrefStore store(eng::hostFileSystem(), file, [](const std::string& m) { FAIL() << m; });
    EXPECT_EQ(store.getInt("MaxLevel"), 4);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_FALSE(fs::exists(own));
    for (const std::string& f : kept) EXPECT_TRUE(fs::exists(f)) << f;
}

// The store used to be written through the library's insertion-ordered object, which looks up
// every key as it is added (quadratic); the hand-written document must keep its bytes.
TEST(PrefStoreBadData, TheWrittenFileKeepsTheLibraryFormatExactly) {
    // Builds the expected bytes: an indent of two spaces, letters outside ASCII written as they
    // are, bytes that are not UTF-8 replaced instead of throwing, and a newline at the end. The
    // ordered object keeps "version" ahead of "values"; the keys inside follow the sorted order of
    // the map.
    auto libraryFormat = [](const Values& values) {
        nlohmann::ordered_json doc;
        doc["version"] = 1;
        nlohmann::ordered_json& out = doc["values"] = nlohmann::ordered_json::object();
        for (const auto& [key, value] : values)
            std::visit([&, &key = key](const auto& v) { out[key] = v; }, value);
        return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    };
    // The last row gathers what a hand-written writer can get wrong: both ends of int, quotes and
    // backslashes in a key, tab, newline and other control characters, a two-byte letter as a key,
    // and a text that is not valid UTF-8.
    const std::vector<Values> cases = {
        {},
        {{"MaxLevel", 12}},
        {{"BrainX", INT_MAX},
         {"Min", INT_MIN},
         {"level1", "true"},
         {"quote\"back\\slash", "tab\tnew\nline"},
         {"\xd0\xaf", "\x01\x1f\x7f"},
         {"bad", "\xff\xfe"}},
    };
    for (const Values& values : cases) {
        TempDir dir;
        const std::string file = dir.file("prefs.json");
        {
            eng::PrefStore store(eng::hostFileSystem(), file);
            for (const auto& [key, value] : values) {
                if (const int* n = std::get_if<int>(&value))
                    store.setInt(key, *n);
                else
                    store.setString(key, std::get<std::string>(value));
            }
            // With no values the loop above sets nothing, so this row goes through clear()
            // instead: "x" must leave no trace, and "y" must be written although its text is
            // empty.
            if (values.empty()) store.setInt("x", 1), store.clear(), store.setString("y", "");
        }
        Values expected = values;
        if (values.empty()) expected = {{"y", ""}};
        EXPECT_EQ(slurp(file), libraryFormat(expected));
    }
}

// --- JSON files ---

TEST(JsonBadData, NumbersBeyondADoubleAndDeepNestingAreSyntaxErrors) {
    // Positions count from 1. In the first row the second line is ` "b": 1e400}`, where the number
    // starts at column 7. In the third, 256 brackets are allowed, so the error points at column
    // 257, the first one too many. The last row puts brackets inside a text ahead of the real
    // nesting, where a simple count of characters would be misled.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"{\"a\": 1,\n \"b\": 1e400}", "line 2, column 7: the number 1e400 is too large"},
        {"[-1e999]", "line 1, column 2: the number -1e999 is too large"},
        {repeat("[", 10000) + repeat("]", 10000), "line 1, column 257: nested deeper than 256"},
        {"{\"s\": \"[[[[\", \"t\": " + repeat("{\"a\":", 300) + "1" + repeat("}", 300) + "}",
         "nested deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_TRUE(eng::parseJson(c.text, &error).is_discarded());
        EXPECT_TRUE(mentions(error, c.error)) << error;
    }
    // Brackets inside texts do not count, and the deepest real file is far from the limit.
    std::string error;
    EXPECT_FALSE(eng::parseJson("[\"" + repeat("[", 1000) + "\"]", &error).is_discarded());
    // Exactly at the limit: 256 levels parse, while the 257th is refused in the table above.
    EXPECT_FALSE(eng::parseJson(repeat("[", 256) + repeat("]", 256), &error).is_discarded())
        << error;
}

TEST(JsonBadData, MessagesQuoteAShortExcerptOfAValue) {
    const std::string cyrillic = repeat("\xd0\xaf", 100);
    // A long value is cut to 57 bytes and "..." brings it to 60. For the x's that is the opening
    // quote and 56 letters; the Cyrillic letter takes two bytes, so 28 of them fill the same 56. A
    // short value such as 5 is shown whole.
    const struct {
        nlohmann::json value;
        std::string shown;
    } cases[] = {
        {nlohmann::json(5), "5"},
        {nlohmann::json(std::string(1000, 'x')), "\"" + std::string(56, 'x') + "..."},
        {nlohmann::json(cyrillic), "\"" + repeat("\xd0\xaf", 28) + "..."},  // whole letters
        {nlohmann::json::parse(repeat("[", 200) + repeat("]", 200)), repeat("[", 57) + "..."},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::jsonExcerpt(c.value), c.shown);
}

// --- scenes, prefabs and clips ---

// A world over a scratch asset folder holding the given files.
struct AssetWorld {
    // Members are destroyed from the last to the first, so the world goes while the preferences,
    // the log and the folder it was given still exist. Keep `world` at the end.
    TempDir dir;
    eng::PrefStore prefs;
    std::vector<std::string> log;
    std::unique_ptr<eng::World> world;

    // The platform holds a pointer to `prefs` and the log callback captures `this`, so the struct
    // has to stay where it was built. TempDir's deleted copy sees to that, as it makes this struct
    // uncopyable too.
    explicit AssetWorld(const std::map<std::string, std::string>& files) {
        for (const auto& [name, text] : files) dir.put(name, text);
        eng::Platform p;
        p.prefs = &prefs;
        p.assetRoot = dir.path().string();
        p.log = [this](const std::string& m) { log.push_back(m); };
        world = std::make_unique<eng::World>(p);
    }
    // Collects the loader's messages for the caller; an empty list means that no fault was found.
    std::vector<std::string> load(const std::string& scene) {
        std::vector<std::string> errors;
        eng::SceneLoader(*world).loadScene(scene, &errors);
        return errors;
    }
};

struct SceneFault {
    const char* name;
    std::map<std::string, std::string> files;  // scenes/test.json is loaded
    std::string error;                         // the one error, after "scenes/test.json: "
};

void PrintTo(const SceneFault& f, std::ostream* out) {
    *out << f.name;
}

class SceneFaults : public ::testing::TestWithParam<SceneFault> {};

// Compares the whole message, not a part of it, so the path to the faulty object is tested along
// with the reason. The count of 1 matters as well: a fault must not bring a trail of further
// errors.
TEST_P(SceneFaults, GiveOneErrorAndNoCrash) {
    AssetWorld a(GetParam().files);
    std::vector<std::string> errors = a.load("scenes/test.json");
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "scenes/test.json: " + GetParam().error);
}

// Puts 13 characters before the first object, which counts in the expected columns: in `{"name":
// "P", "rot": 1e400}` the number is at 22, so it is reported at 13 + 22 = 35.
std::string sceneOf(const std::string& objects) {
    return R"({"objects": [)" + objects + "]}";
}

// Each object opens two JSON levels, its brace and its "children" bracket, in 27 characters.
// sceneOf() adds two levels, so 127 objects reach 2 + 254 = 256, and the brace of the next one is
// refused at column 13 + 127 * 27 + 1 = 3443. A depth of 100 opens only about 200 levels, so it
// parses and meets the limit on nested objects instead.
std::string nestedChildren(int depth) {
    return repeat(R"({"name": "N", "children": [)", depth) + "{}" + repeat("]}", depth);
}

// Turns a child named "Arm", so it fits only an object with an Arm below it. The rows below play
// it on a Robot that has just a Leg and on a Stone without children.
const char* kWave = R"({"loop": true, "tracks": [{"path": "Arm", "property": "rot",
                        "keys": [[0, 0], [1, 90]]}]})";

// Numbers fail at two stages. 1e400 is too large for a double, so the text itself is refused with
// a line and column; 1e39 and 1e300 fit a double but not a float, so the file parses and the
// message names the field instead. The prefab rows show the chain of inclusion, as in "a" -> "b"
// -> "a", which has to be noticed before the loader follows it round without end. For a clip
// started by a button, the tracks are checked against the call's target, not against the button.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneFaults,
    ::testing::Values(
        SceneFault{
            "CallTargetNotAText",
            {{"scenes/test.json",
              sceneOf(R"({"name": "B", "components": [{"type": "Button", "onClick":
                        [{"target": 5, "call": "AudioSource.Play"}]}]})")}},
            R"(/objects/0 ("B") components[0].onClick: [0]: target: expected an object name or path, got 5)"},
        SceneFault{
            "IntegerBeyondInt",
            {{"scenes/test.json",
              sceneOf(R"({"name": "T", "components": [{"type": "Image", "order": 3000000000}]})")}},
            R"(/objects/0 ("T") components[0].order: expected a whole number from -2147483648 to 2147483647, got 3000000000)"},
        SceneFault{
            "NumberBeyondFloat",
            {{"scenes/test.json",
              sceneOf(R"({"name": "T", "components": [{"type": "Text", "fontSize": 1e39}]})")}},
            R"(/objects/0 ("T") components[0].fontSize: expected a number a float holds (at most about 3.4e38), got 1e+39)"},
        SceneFault{"PositionBeyondFloat",
                   {{"scenes/test.json", sceneOf(R"({"name": "P", "pos": [1e300, 0]})")}},
                   R"(/objects/0 ("P").pos: expected [x, y] or [x, y, z], got [1e+300,0])"},
        SceneFault{"NumberBeyondDouble",
                   {{"scenes/test.json", sceneOf(R"({"name": "P", "rot": 1e400})")}},
                   "not valid JSON: line 1, column 35: the number 1e400 is too large"},
        SceneFault{
            "PrefabInItsOwnChildren",
            {{"scenes/test.json", sceneOf(R"({"prefab": "loop"})")},
             {"prefabs/loop.json", R"({"name": "Loop", "children": [{"prefab": "loop"}]})"}},
            R"(/objects/0 (prefab loop) ("Loop")/children/0: prefab "loop" includes itself ("loop" -> "loop"))"},
        SceneFault{
            "PrefabsInEachOther",
            {{"scenes/test.json", sceneOf(R"({"prefab": "a"})")},
             {"prefabs/a.json", R"({"name": "A", "children": [{"prefab": "b"}]})"},
             {"prefabs/b.json", R"({"name": "B", "children": [{"prefab": "a"}]})"}},
            R"(/objects/0 (prefab a) ("A")/children/0 (prefab b) ("B")/children/0: prefab "a" includes itself ("a" -> "b" -> "a"))"},
        SceneFault{"PrefabBasedOnItself",
                   {{"scenes/test.json", sceneOf(R"({"prefab": "self"})")},
                    {"prefabs/self.json", R"({"prefab": "self", "name": "S"})"}},
                   R"(/objects/0 (prefab self): prefab "self" includes itself ("self" -> "self"))"},
        SceneFault{"TenThousandDeepChildren",
                   {{"scenes/test.json", sceneOf(nestedChildren(10000))}},
                   "not valid JSON: line 1, column 3443: nested deeper than 256 levels"},
        SceneFault{"ChildrenDeeperThanObjectsMayNest",
                   {{"scenes/test.json", sceneOf(nestedChildren(100))}},
                   R"(/objects/0 ("N"))" + repeat(R"(/children/0 ("N"))", 64) +
                       ".children: objects nested deeper than 64 levels"},
        SceneFault{
            "ClipTrackNamingNoObject",
            {{"scenes/test.json", sceneOf(R"({"name": "Robot", "children": [{"name": "Leg"}],
                        "components": [{"type": "Animation", "playOnStart": "Wave"}]})")},
             {"clips/Wave.json", kWave}},
            R"(/objects/0 ("Robot") components[0].playOnStart: clip "Wave" animates "Arm", but "Robot" has no such object below it)"},
        SceneFault{
            "ClipTrackNamingNoObjectOnTheCallTarget",
            {{"scenes/test.json", sceneOf(R"({"name": "Robot", "children": [{"name": "Arm"}]},
                        {"name": "Stone", "components": [{"type": "Animator"}]},
                        {"name": "B", "components": [{"type": "Button", "onClick":
                          [{"target": "Stone", "call": "Animator.Play", "arg": "Wave"}]}]})")},
             {"clips/Wave.json", kWave}},
            R"(/objects/2 ("B") components[0].onClick: clip "Wave" (the arg of Animator.Play) animates "Arm", but "Stone" has no such object below it)"},
        SceneFault{
            "ClipLengthBeyondFloat",
            {{"scenes/test.json",
              sceneOf(
                  R"({"name": "R", "components": [{"type": "Animation", "playOnStart": "Long"}]})")},
             {"clips/Long.json", R"({"length": 1e39, "tracks": []})"}},
            R"(/objects/0 ("R") components[0].playOnStart: missing clip "Long" (clips/Long.json: length: expected a non-negative number, got 1e+39))"}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart to the rows about a missing Arm: with that child below Robot, the same clip
// loads without an error.
TEST(SceneBadData, ClipTracksThatNameTheirObjectsPassAndDoTheirWork) {
    AssetWorld a(
        Files{{"scenes/test.json", sceneOf(R"({"name": "Robot", "children": [{"name": "Arm"}],
                       "components": [{"type": "Animation", "clips": ["Wave"],
                                       "playOnStart": "Wave"}]})")},
              {"clips/Wave.json", kWave}});
    EXPECT_EQ(a.load("scenes/test.json"), std::vector<std::string>{});
}

// One frame of 1/60 s covers more than 160 million lengths of 1e-10 s. Floats near 1/60 lie about
// 1.9e-9 apart, so taking off one length at a time would not even change the value, and such a
// loop would not end. The wrap must therefore be computed in one step.
TEST(SceneBadData, ALoopingClipOfTinyLengthDoesNotHangTheFrame) {
    AssetWorld a(Files{{"clips/Blink.json", R"({"loop": true, "length": 1e-10, "tracks":
                     [{"property": "rot", "keys": [[0, 0], [1e-10, 90]]}]})"}});
    eng::Object* o = a.world->create("Blinker");
    auto* anim = o->add<eng::Animation>();
    ASSERT_TRUE(anim->play("Blink"));
    for (int i = 0; i < 600; ++i) anim->advance(1.0f / 60);  // spun for ever before
    EXPECT_TRUE(anim->isPlaying("Blink"));
    // Where in its loop the clip lands is left open; the rotation only has to stay between its two
    // keys, 0 and 90.
    EXPECT_GE(o->localRotation(), 0.0f);
    EXPECT_LE(o->localRotation(), 90.0f);
    // A real looping clip wraps exactly as before: 2.5 loops in, half way through.
    AssetWorld b(Files{{"clips/Spin.json", R"({"loop": true, "tracks":
                     [{"property": "rot", "keys": [[0, 0], [1, 100]]}]})"}});
    eng::Object* s = b.world->create("Spinner");
    auto* spin = s->add<eng::Animation>();
    ASSERT_TRUE(spin->play("Spin"));
    // The clip states no length, so its last key, at 1 s, sets it. Ten steps of 0.25 s give 2.5 s,
    // which leaves 0.5 s after two loops and so half of 100 degrees. 0.25 is exact in a float, so
    // the steps add up without error.
    for (int i = 0; i < 10; ++i) spin->advance(0.25f);
    EXPECT_FLOAT_EQ(s->localRotation(), 50.0f);
}

// The check reports a prefab's fault once, not once for every scene that includes it.
TEST(SceneBadData, CheckAssetsReportsABrokenPrefabOnce) {
    // Three kinds of fault: "cracked" is not valid JSON and is used by scenes a and b; "odd"
    // parses but names an unknown component and is used by all three; the misspelt key of "Own"
    // belongs to scene c alone.
    std::map<std::string, std::string> files = {
        {"prefabs/cracked.json", R"({"name": "C",)"},
        {"prefabs/odd.json", R"({"name": "O", "components": [{"type": "Imag"}]})"},
        {"scenes/scenes.json",
         R"({"scenes": ["scenes/a.json", "scenes/b.json", "scenes/c.json"]})"},
        {"scenes/a.json", sceneOf(R"({"prefab": "cracked"}, {"prefab": "odd"})")},
        {"scenes/b.json", sceneOf(R"({"prefab": "cracked"}, {"prefab": "odd"})")},
        {"scenes/c.json", sceneOf(R"({"prefab": "odd"}, {"name": "Own", "actve": true})")},
    };
    AssetWorld a(files);
    a.world->setSceneList({"scenes/a.json", "scenes/b.json", "scenes/c.json"});
    std::vector<std::string> problems = eng::checkAllAssets(*a.world);
    // The check may report on other assets too, so only messages that start with a scene or prefab
    // path are compared.
    std::vector<std::string> mine;
    for (const std::string& p : problems)
        if (p.rfind("scenes/", 0) == 0 || p.rfind("prefabs/", 0) == 0) mine.push_back(p);
    // A shared fault is told at the first scene that meets it, and the others are only counted:
    // "cracked" is in two scenes, so one other; "odd" is in three, so two others. The fault of
    // scene c has no count. The text of "cracked" is 13 characters long, so its end is reported at
    // column 14.
    const std::vector<std::string> expected = {
        "scenes/a.json: /objects/0.prefab: prefabs/cracked.json: not valid JSON: line 1, column "
        "14: syntax error while parsing object key - unexpected end of input; expected string "
        "literal (also in 1 other scene)",
        "scenes/a.json: /objects/1 (prefab odd) (\"O\") components[0]: unknown component \"Imag\" "
        "(nearest: \"Image\") (also in 2 other scenes)",
        "scenes/c.json: /objects/1 (\"Own\"): unknown key \"actve\" (nearest: \"active\")",
    };
    EXPECT_EQ(mine, expected);
}

// --- settings.json ---

TEST(SettingsBadData, WrongValuesFallBackToTheDefaultsNamingTheKey) {
    // A wrong value costs only its own key: with a bad RewardSeconds, LoadDelay beside it stays.
    // If the whole document or a whole group has the wrong type, all that was in it falls back. A
    // dot in `left` marks a key inside a group.
    const struct {
        const char* text;
        std::vector<std::string> problems;
        std::vector<std::string> left;  // keys still there
    } cases[] = {
        {R"([1, 2])",
         {"settings.json: expected an object, got [1,2]; the defaults are used instead"},
         {}},
        {R"("settings")",
         {"settings.json: expected an object, got \"settings\"; the defaults are used instead"},
         {}},
        {R"({"StoreAppId": "a.b", "SocialInitDelay": "soon"})",
         {"settings.json: SocialInitDelay: expected a number from 0 to 60, got \"soon\"; the "
          "default is used instead"},
         {"StoreAppId"}},
        {R"({"HouseAds": {"RewardSeconds": 1e9, "LoadDelay": 2}})",
         {"settings.json: HouseAds.RewardSeconds: expected a number from 1 to 600, got "
          "1000000000.0; the default is used instead"},
         {"HouseAds", "HouseAds.LoadDelay"}},
        {R"({"HouseAds": 5, "StorePageAddress": 7})",
         {"settings.json: HouseAds: expected an object, got 5; the default is used instead",
          "settings.json: StorePageAddress: expected a text, got 7; the default is used instead"},
         {}},
        {R"({"HouseAds": {"FailBanner": "yes"}, "Extra": 1})",
         {"settings.json: HouseAds.FailBanner: expected true or false, got \"yes\"; the default "
          "is used instead"},
         {"HouseAds", "Extra"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> problems;
        // With false, unknown keys are not reported: "Extra" in the last row brings no message and
        // stays in the result.
        nlohmann::json s = eng::Assets::readSettings(std::string(c.text), false, problems);
        EXPECT_EQ(problems, c.problems);
        ASSERT_TRUE(s.is_object());
        // Counts the top-level keys of `left` and skips the dotted ones, which lie inside a group.
        // {"HouseAds", "HouseAds.LoadDelay"} gives 1, and the size check then proves that nothing
        // else was left in the object.
        std::size_t found = 0;
        for (const std::string& key : c.left) {
            auto dot = key.find('.');
            bool there = dot == std::string::npos
                             ? s.contains(key)
                             : s[key.substr(0, dot)].contains(key.substr(dot + 1));
            EXPECT_TRUE(there) << key;
            found += dot == std::string::npos;
        }
        EXPECT_EQ(s.size(), found);
        // Readers' value() calls cannot throw on what is left.
        EXPECT_NO_THROW((void)s.value("SocialInitDelay", 0.5));
        // value() returns the default for a missing key but throws for one that holds the wrong
        // type. That is why a wrong value has to be removed and not just reported.
        if (s.contains("HouseAds")) {
            EXPECT_NO_THROW((void)s["HouseAds"].value("FailBanner", false));
        }
    }
}

TEST(SettingsBadData, TheGameSaysSoOnceAndTheCheckAlsoNamesUnknownKeys) {
    AssetWorld a(Files{{"settings.json", R"({"SocialInitDelay": -3, "StoreAppID": "x"})"}});
    // The negative delay is out of range, so it is dropped and logged. The second call to
    // settings() must not log it again.
    EXPECT_FALSE(a.world->assets().settings().contains("SocialInitDelay"));
    (void)a.world->assets().settings();
    // One message for two calls. It also shows that the game does not mention "StoreAppID", whose
    // last letter makes it an unknown key.
    ASSERT_EQ(a.log.size(), 1u);
    EXPECT_TRUE(mentions(a.log[0], "SocialInitDelay")) << a.log[0];

    std::vector<std::string> problems;
    // With true, as an asset check would ask, the unknown key is named together with the nearest
    // known one.
    eng::Assets::readSettings(std::string(R"({"StoreAppID": "x"})"), true, problems);
    EXPECT_EQ(problems, std::vector<std::string>{"settings.json: StoreAppID: unknown setting "
                                                 "(nearest: \"StoreAppId\")"});
}

// --- input scripts ---

TEST(ScriptBadData, TimesBeyondTheFrameCountAreErrorsAndControlsAreEscaped) {
    // The limit comes from counting frames in an int at 60 a second: 35791394 s are 2147483640
    // frames, just below 2147483647, while one second more would give 2147483700. The other rows
    // quote control characters, which must appear as visible escapes and not reach a terminal raw.
    // The literal with \x9b is split in two because a hex escape takes in all the hex digits that
    // follow, and would swallow the 5.
    const struct {
        std::string script;
        std::string error;  // "" when the script is fine
    } cases[] = {
        {"wait 35791394", ""},
        {"wait 35791395",
         "wait: expected a number of seconds, got \"35791395\" (too long: at most 35791394)"},
        {"wait 40000000000",
         "wait: expected a number of seconds, got \"40000000000\" (too long: at most 35791394)"},
        {"hold \"Jar\" 99999999",
         "hold: expected a number of seconds, got \"99999999\" (too long: at most 35791394)"},
        {"drag 0 1 1 2 2 50000000",
         "drag: expected a number of seconds, got \"50000000\" (too long: at most 35791394)"},
        {"pinch 1 1 10 20 50000000",
         "pinch: expected a number of seconds, got \"50000000\" (too long: at most 35791394)"},
        {"\x1b[2J", "unknown command \"\\x1B[2J\""},
        {"frames \x07", "frames: expected a whole number of frames, got \"\\x07\""},
        {"frames \"\t\r\x7f\"",
         "frames: expected a whole number of frames, got the quoted text "
         "\"\\t\\r\\x7F\""},
        {"tap \xc2\x9b"
         "5 1",
         "tap: expected an X coordinate or @NAME, got \"\\u009B5\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        auto parsed = eng::script::parse(c.script, "s.txt");
        if (c.error.empty()) {
            EXPECT_TRUE(std::holds_alternative<eng::script::Script>(parsed));
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<eng::script::ParseError>(parsed));
        EXPECT_EQ(std::get<eng::script::ParseError>(parsed).message, c.error);
    }
    // The file name is escaped too, since it can hold control characters just as the script can.
    EXPECT_EQ(eng::script::formatError("a\x1b.txt", {3, "x"}), "a\\x1B.txt:3: x");
}

// The parser accepts the escape character inside a quoted name, so this script fails only when it
// runs and no such object is found. The runner builds its own message and therefore has to escape
// the name as well.
TEST(ScriptBadData, ARunnerFailureQuotingTheScriptShowsItsControlsEscaped) {
    AssetWorld a(Files{});
    auto parsed = eng::script::parse("click \"\x1b[31mRed\"", "s.txt");
    ASSERT_TRUE(std::holds_alternative<eng::script::Script>(parsed));
    eng::ScriptRunner runner(*a.world, std::get<eng::script::Script>(parsed));
    EXPECT_EQ(runner.run(), 1);
    EXPECT_EQ(runner.failure(), "s.txt:1: click: no object \"\\x1B[31mRed\"");
}

// Converting a double that does not fit an int is undefined in C++, so a huge time has to be held
// at INT_MAX before the conversion. A time that is not a number or is negative gives 0 frames. The
// first bound is loose, so that rounding in the multiplication does not matter.
TEST(ScriptBadData, FrameCountsOfHugeTimesSaturate) {
    EXPECT_GT(eng::Gestures::framesFor(35791394), 2147000000);  // the longest a script may say
    EXPECT_EQ(eng::Gestures::framesFor(1e300), INT_MAX);
    EXPECT_EQ(eng::Gestures::framesFor(std::nan("")), 0);
    EXPECT_EQ(eng::Gestures::framesFor(-5), 0);
}

}  // namespace
