/*
 * Tests the preference store against real files in a temporary directory made for each test. A
 * test sets values through one store and then opens another on the same path, so what it compares
 * has come from disk and not from the first store's memory. The fixture gathers the warnings of
 * the stores it opens in one list, which tests count as well as read. Write and rename failures
 * come from a file system wrapper with switches, while the last test forks a writer process, kills
 * it and checks what the file then holds.
 */
#include "engine/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/files.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, eng::PrefValue>;

// Passes through to the host, with writes and renames that can be made to fail.
class FlakyFileSystem final : public eng::FileSystem {
  public:
    std::optional<std::string> read(const std::string& path) override { return host_.read(path); }
    bool writeDurably(const std::string& path, std::string_view data, std::string* error) override {
        // An injected failure returns before the host is reached, so the file on disk keeps what
        // it had and only the caller's error text changes. The error pointer must not be null
        // while writeError is set.
        if (writeError.empty()) return host_.writeDurably(path, data, error);
        *error = writeError;
        return false;
    }
    bool rename(const std::string& from, const std::string& to) override {
        // The flag is tested first, so a rename that is told to fail leaves both paths as they
        // were.
        return !renameFails && host_.rename(from, to);
    }
    bool exists(const std::string& path) override { return host_.exists(path); }
    bool makeDirs(const std::string& path) override { return host_.makeDirs(path); }
    std::vector<std::string> listFiles(const std::string& dir) override {
        return host_.listFiles(dir);
    }

    std::string writeError;  // empty: writes succeed
    bool renameFails = false;

  private:
    // The wrapper holds no files of its own: what it lets through lands on the real disk, where
    // slurp and a store opened without the wrapper can see it.
    eng::FileSystem& host_ = eng::hostFileSystem();
};

// Chooses the setter by the type the variant holds. A value that is not an int must be a string,
// since std::get throws on a mismatch.
void put(eng::PrefStore& store, const std::string& key, const eng::PrefValue& value) {
    if (const int* n = std::get_if<int>(&value)) {
        store.setInt(key, *n);
    } else {
        store.setString(key, std::get<std::string>(value));
    }
}

class PrefStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs_test.XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable buffer
        // and names the directory only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = (dir_ / "prefs.json").string();
    }
    void TearDown() override {
        // One test takes write permission away from the directory. Without it the entries inside
        // could not be deleted, so the owner's rights are added back before the removal.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    eng::PrefStore open(eng::FileSystem& files = eng::hostFileSystem()) {
        return open(file_, files);
    }
    // The warning callback captures this, so a store opened here must not outlive the fixture.
    eng::PrefStore open(const std::string& path, eng::FileSystem& files = eng::hostFileSystem()) {
        return eng::PrefStore(files, path,
                              [this](const std::string& m) { warnings_.push_back(m); });
    }
    void plant(const std::string& path, const std::string& text) const {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so a
        // store opened on the next line sees the whole text. Text already in the file is replaced.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Binary mode gives back the exact bytes. A file that cannot be opened yields an empty string,
    // the same result as an empty file.
    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static bool mentions(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    fs::path dir_;
    std::string file_;
    std::vector<std::string> warnings_;
};

TEST_F(PrefStoreTest, ValuesSurviveAReopen) {
    // The pairs probe ways to lose a value: two keys that differ only in case, both ends of the
    // int range, text that looks like a boolean, an empty value, an empty key, characters JSON
    // must escape and text outside ASCII.
    const Values written = {
        {"BrainX", 3},          {"brainx", -1},  {"Min", INT_MIN},      {"Max", INT_MAX},
        {"level1", "true"},     {"Empty", ""},   {"Quotes", "a\"b\\c"}, {"Lines", "one\ntwo"},
        {"Language", "Привет"}, {"", "no name"},
    };
    {
        // This store is destroyed at the end of the block, before the file is read back.
        eng::PrefStore store = open();
        for (const auto& [key, value] : written) {
            put(store, key, value);
        }
    }
    EXPECT_EQ(open().all(), written);
    EXPECT_TRUE(warnings_.empty());

    // The file stays readable by hand: version first, then the keys in sorted order.
    std::string text = slurp(file_);
    EXPECT_LT(text.find("\"version\""), text.find("\"values\""));
    EXPECT_LT(text.find("\"BrainX\""), text.find("\"Max\""));
    // The order is by byte value, so capitals come before small letters: M is 0x4D and l is 0x6C,
    // which puts "Max" ahead of "level1".
    EXPECT_LT(text.find("\"Max\""), text.find("\"level1\""));
    EXPECT_TRUE(mentions(text, "Привет"));
    EXPECT_EQ(nlohmann::json::parse(text)["version"], 1);
}

TEST_F(PrefStoreTest, AbsentKeysReadAsDefaultsAndOpeningWritesNothing) {
    eng::PrefStore onDisk = open();
    eng::PrefStore inMemory;
    // A store with no file behind it has to answer just like one whose file does not exist yet.
    for (eng::PrefStore* store : {&onDisk, &inMemory}) {
        EXPECT_EQ(store->getInt("MaxLevel"), 0);
        EXPECT_EQ(store->getInt("MaxLevel", 7), 7);
        EXPECT_EQ(store->getString("level3"), "");
        EXPECT_EQ(store->getString("level3", "false"), "false");
        // The key is still absent after getInt was given a default of 7, so reading with a default
        // does not store it.
        EXPECT_FALSE(store->hasKey("MaxLevel"));
        EXPECT_TRUE(store->all().empty());
    }
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PrefStoreTest, ASetReplacesTheType) {
    eng::PrefStore store = open();
    store.setInt("Sound", 1);
    // A read as the other type returns the caller's default and converts nothing: the int 1 does
    // not become "1", and further down the text "1" does not become 1.
    EXPECT_EQ(store.getString("Sound", "none"), "none");
    store.setString("Sound", "1");
    EXPECT_EQ(store.getInt("Sound", -5), -5);
    EXPECT_EQ(store.getString("Sound"), "1");
    EXPECT_TRUE(store.hasKey("Sound"));
    // The parentheses around the braced list keep the macro from splitting it at its commas.
    EXPECT_EQ(open().all(), (Values{{"Sound", "1"}}));
    store.setInt("Sound", 0);
    EXPECT_EQ(open().all(), (Values{{"Sound", 0}}));
}

TEST_F(PrefStoreTest, ObserverSeesEveryWriteAfterItIsOnDisk) {
    eng::PrefStore store = open();
    std::vector<std::pair<std::string, eng::PrefValue>> seen;
    store.setObserver([&](const std::string& key, const eng::PrefValue& value) {
        seen.emplace_back(key, value);
        // This second store reads the file while the setter is still running, so the value must be
        // saved before the observer is called. If the key is not on disk, at throws.
        EXPECT_EQ(open().all().at(key), value) << key << " was not saved yet";
    });
    store.setInt("Music", 1);
    store.setInt("Music", 1);  // unchanged, still a write
    store.setString("level2", "false");
    store.setInt("level2", 0);
    const decltype(seen) expected = {
        {"Music", 1}, {"Music", 1}, {"level2", "false"}, {"level2", 0}};
    EXPECT_EQ(seen, expected);

    // An empty function takes the observer off, so the next write leaves the list at four entries.
    store.setObserver({});
    store.setInt("Music", 0);
    EXPECT_EQ(seen.size(), expected.size());
}

TEST_F(PrefStoreTest, ClearEmptiesMemoryOnly) {
    eng::PrefStore store = open();
    store.setInt("MaxLevel", 4);
    store.clear();
    EXPECT_FALSE(store.hasKey("MaxLevel"));
    // A new store still finds 4, so clear did not touch the file.
    EXPECT_EQ(open().getInt("MaxLevel"), 4);
}

TEST_F(PrefStoreTest, AcceptsHandWrittenFilesAtTheLimits) {
    // The layout differs from what the store writes: values stand before version, there are extra
    // spaces and line breaks, zero is written as -0 and the é is escaped. None of that may count
    // as corruption.
    plant(file_,
          " {\"values\": {\"a\": 2147483647, \"b\": -2147483648, \"c\": -0,\n"
          "  \"d\": \"\\u00e9\\n\"}, \"version\": 1}\n");
    EXPECT_EQ(open().all(), (Values{{"a", INT_MAX}, {"b", INT_MIN}, {"c", 0}, {"d", "é\n"}}));
    EXPECT_TRUE(warnings_.empty());
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct CorruptCase {
    const char* name;
    std::string text;
};

void PrintTo(const CorruptCase& c, std::ostream* out) {
    *out << c.name;
}

// PrefStoreTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class CorruptFileTest : public PrefStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, IsMovedAsideWithAWarningAndTheStoreStartsEmpty) {
    const std::string& text = GetParam().text;
    plant(file_, text);
    eng::PrefStore store = open();
    const std::string aside = file_ + ".corrupt-1";

    EXPECT_TRUE(store.all().empty());
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_EQ(slurp(aside), text);
    // This has to be an ASSERT, because the lines below index the list and must not run when it is
    // empty.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_TRUE(mentions(warnings_[0], file_ + ":")) << warnings_[0];
    EXPECT_TRUE(mentions(warnings_[0], aside)) << warnings_[0];

    // Moving the bad file aside frees its path, so the store saves normally from here on and the
    // copy keeps its text.
    store.setInt("Keys", 0);
    EXPECT_EQ(open().all(), (Values{{"Keys", 0}}));
    EXPECT_EQ(slurp(aside), text);
}

// A document that is whole but holds one value of the wrong type keeps its other keys instead
// (bad_data_test.cpp, PrefFaults).
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptFileTest,
    ::testing::Values(CorruptCase{"BadJson", R"({"version":1,"values":{"a":1,}})"},
                      CorruptCase{"Truncated", R"({"version":1,"values":{"a":1)"},
                      CorruptCase{"EmptyFile", ""},
                      CorruptCase{"TrailingGarbage", R"({"version":1,"values":{}} x)"},
                      CorruptCase{"ArrayInsteadOfObject", R"([{"version":1,"values":{}}])"},
                      CorruptCase{"ValuesIsArray", R"({"version":1,"values":[1]})"},
                      CorruptCase{"OtherVersion", R"({"version":2,"values":{}})"},
                      CorruptCase{"VersionAsText", R"({"version":"1","values":{}})"},
                      CorruptCase{"MissingVersion", R"({"values":{}})"},
                      CorruptCase{"MissingValues", R"({"version":1})"},
                      CorruptCase{"UnknownMember", R"({"version":1,"values":{},"extra":0})"},
                      CorruptCase{"InvalidUtf8", "{\"version\":1,\"values\":{\"a\":\"\xff\"}}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefStoreTest, LaterCorruptionNeverOverwritesEarlierEvidence) {
    plant(file_, "first");
    open();
    plant(file_, "second");
    // With -1 used by the first file and -2 taken by a stranger, the next free number is 3, and
    // that is where "second" must go.
    plant(file_ + ".corrupt-2", "someone else's");
    open();
    EXPECT_EQ(slurp(file_ + ".corrupt-1"), "first");
    EXPECT_EQ(slurp(file_ + ".corrupt-2"), "someone else's");
    EXPECT_EQ(slurp(file_ + ".corrupt-3"), "second");
    ASSERT_EQ(warnings_.size(), 2u);
    EXPECT_TRUE(mentions(warnings_[1], file_ + ".corrupt-3")) << warnings_[1];
}

TEST_F(PrefStoreTest, UnreadableFileIsMovedAside) {
    fs::create_directories(file_ + "/inside");  // exists, but reading it fails
    EXPECT_TRUE(open().all().empty());
    // The rename takes the directory as a whole, so its content turns up under the new name.
    EXPECT_TRUE(fs::is_directory(file_ + ".corrupt-1/inside"));
    ASSERT_EQ(warnings_.size(), 1u);
}

TEST_F(PrefStoreTest, CorruptFileThatCannotBeMovedIsLeftUntouched) {
    FlakyFileSystem files;
    files.renameFails = true;
    plant(file_, "{broken");
    eng::PrefStore store = open(files);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_TRUE(mentions(warnings_[0], file_ + ".corrupt-1")) << warnings_[0];
    // The broken text has no other copy here, so the new value stays in memory and the file is not
    // overwritten.
    store.setInt("BrainX", 2);
    EXPECT_EQ(store.getInt("BrainX"), 2);
    EXPECT_EQ(slurp(file_), "{broken");
}

TEST_F(PrefStoreTest, UnwritableLocationWarnsAndKeepsValuesInMemory) {
    // A plain file named "file" stands where the second case's path needs a directory.
    plant((dir_ / "file").string(), "");
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing directory", (dir_ / "nowhere/prefs.json").string()},
        {"file in the way", (dir_ / "file/prefs.json").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by both cases, so it is emptied to make the count of one hold for
        // each.
        warnings_.clear();
        eng::PrefStore store = open(c.path);
        store.setInt("MaxLevel", 3);
        store.setString("level4", "true");
        EXPECT_EQ(store.getInt("MaxLevel"), 3);
        EXPECT_EQ(store.getString("level4"), "true");
        ASSERT_EQ(warnings_.size(), 1u) << "the same error is reported once";
        EXPECT_TRUE(mentions(warnings_[0], c.path)) << warnings_[0];
    }
}

TEST_F(PrefStoreTest, ReadOnlyDirectoryWarnsAndKeepsValuesInMemory) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    // Read and execute stay, so the directory can still be searched, but no file can be created in
    // it.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    eng::PrefStore store = open();
    store.setInt("Vibration", 1);
    EXPECT_EQ(store.getInt("Vibration"), 1);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_TRUE(mentions(warnings_[0], file_)) << warnings_[0];
}

TEST_F(PrefStoreTest, WritesMadeWhileFailingReachDiskOnTheNextSuccess) {
    FlakyFileSystem files;
    eng::PrefStore store = open(files);
    files.writeError = "disk full";
    store.setInt("BrainX", 5);
    store.setInt("MaxLevel", 2);
    files.writeError = "i/o error";
    store.setInt("MaxLevel", 3);
    ASSERT_EQ(warnings_.size(), 2u) << "one warning per distinct error";
    EXPECT_TRUE(mentions(warnings_[0], "disk full")) << warnings_[0];
    EXPECT_TRUE(mentions(warnings_[1], "i/o error")) << warnings_[1];

    files.writeError.clear();
    store.setInt("MaxLevel", 3);  // same value as in memory, but the disk never got it
    // BrainX was set only while writes were failing and was not set again, so one successful write
    // has to save the whole map and not just the key being set.
    EXPECT_EQ(open().all(), (Values{{"BrainX", 5}, {"MaxLevel", 3}}));
    EXPECT_EQ(warnings_.size(), 2u);
}

// The writer's j-th write sets "k<j % 7>" to j (even j) or "s<j>" (odd j): keys keep changing
// type, and the highest j on disk tells exactly which state a prefix of the writes leaves.
eng::PrefValue nthValue(int j) {
    // For example 8 gives the int 8 and 9 gives "s9". The seven keys come round with an odd step,
    // so each write to a key flips its type: k1 holds 8, then "s15", then 22.
    if (j % 2 == 0) return j;
    return "s" + std::to_string(j);
}

// Returns 0 for an empty map, which makes the writer start at 1. The values must come from
// nthValue: substr(1) drops the leading "s" and stoi throws on text without a number.
int lastWrite(const Values& values) {
    int last = 0;
    for (const auto& [key, value] : values) {
        const int* n = std::get_if<int>(&value);
        last = std::max(last, n ? *n : std::stoi(std::get<std::string>(value).substr(1)));
    }
    return last;
}

// The last seven writes touch each key once, so older ones no longer show. After 10 writes j runs
// from 4 to 10 and all seven keys are set; after 3 writes it runs from 1 to 3 and only k1 to k3
// exist.
Values stateAfter(int writes) {
    Values state;
    for (int j = std::max(1, writes - 6); j <= writes; ++j) {
        state["k" + std::to_string(j % 7)] = nthValue(j);
    }
    return state;
}

// Runs in the forked child until it is killed. It goes on from the highest number on disk, so the
// writes of all rounds form one unbroken sequence.
[[noreturn]] void runWriter(const std::string& path, int readyFd) {
    eng::PrefStore store(eng::hostFileSystem(), path);
    for (int j = lastWrite(store.all()) + 1;; ++j) {
        put(store, "k" + std::to_string(j % 7), nthValue(j));
        // The parent is told once, after the first put has returned; setting the descriptor to -1
        // stops later rounds of the loop from using it.
        if (readyFd >= 0) {
            (void)!::write(readyFd, "!", 1);
            ::close(readyFd);
            readyFd = -1;
        }
    }
}

TEST_F(PrefStoreTest, KillDuringWritesLeavesAConsistentPrefix) {
    const unsigned seed = std::random_device{}();
    // The seed is shown with a failure so that the same delays can be tried again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int previous = 0;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            runWriter(file_, ready[1]);
        }
        ::close(ready[1]);
        // The parent has closed its own write end, so if the child dies before writing, read
        // returns 0 at end of file and does not block.
        char byte;
        bool started = ::read(ready[0], &byte, 1) == 1;  // after the child's first write
        ::close(ready[0]);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 10000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child has been reaped, nothing else writes to the file, so the store opened
        // below sees its final state.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer died early";

        Values onDisk = open().all();
        // A half-written file would be moved aside with a warning, so an empty list shows that the
        // file was whole.
        ASSERT_TRUE(warnings_.empty()) << warnings_[0];
        int writes = lastWrite(onDisk);
        EXPECT_GT(writes, previous) << "the round's first write was lost";
        // The whole map must match, not just its newest key. If 10 is the highest number found, k3
        // must hold 10 and k4 must still hold 4.
        EXPECT_EQ(onDisk, stateAfter(writes));
        previous = writes;
    }
}

}  // namespace
