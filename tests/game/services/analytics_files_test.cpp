// The local events file: append, the size bound, torn lines, no folder; and the per-level report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../menu/menu_world.h"
#include "../test_platform.h"
#include "engine/files.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "services/AnalyticsFiles.h"
#include "services/AnalyticsReport.h"
#include "shell/GameManager.h"

namespace {

namespace fs = std::filesystem;
using trickery::AnalyticsFiles;

// The host file system, noting every path written to.
struct NotingFiles final : eng::FileSystem {
    eng::FileSystem& host = eng::hostFileSystem();
    std::vector<std::string> written;
    std::optional<std::string> read(const std::string& p) override { return host.read(p); }
    bool writeDurably(const std::string& p, std::string_view d, std::string* e) override {
        // Noted before the host is called, so a write that fails is listed too.
        written.push_back(p);
        return host.writeDurably(p, d, e);
    }
    std::optional<std::uint64_t> appendLine(const std::string& p, std::string_view l,
                                            std::string* e) override {
        written.push_back(p);
        return host.appendLine(p, l, e);
    }
    bool rename(const std::string& a, const std::string& b) override {
        // Only the destination is noted, since that is the path whose content changes. A temporary
        // file renamed over the events file would therefore add entries to the list.
        written.push_back(b);
        return host.rename(a, b);
    }
    bool exists(const std::string& p) override { return host.exists(p); }
    bool makeDirs(const std::string& p) override { return host.makeDirs(p); }
    std::vector<std::string> listFiles(const std::string& d) override { return host.listFiles(d); }
};

// Gives each test a fresh temporary folder. AnalyticsFiles::folder is static and outlives a test,
// so it is cleared both before and after; otherwise one test's events could go to another's
// folder.
class EventsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "analytics_test.XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own buffer, and the real
        // name can be copied only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        AnalyticsFiles::folder.clear();
    }
    void TearDown() override {
        AnalyticsFiles::folder.clear();
        fs::remove_all(dir_);
    }
    std::string path() const { return AnalyticsFiles::pathIn(dir_); }
    // The marker tells a file that cannot be read from one that is empty.
    std::string content() const { return eng::hostFileSystem().read(path()).value_or("<none>"); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // test goes on. Binary mode keeps the byte counts exact.
    void plant(const std::string& text) const { std::ofstream(path(), std::ios::binary) << text; }
    std::vector<std::string> names() const {
        // Directory order is unspecified, so this result suits comparisons with at most one
        // expected name.
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir_))
            out.push_back(entry.path().filename().string());
        return out;
    }
    bool append(const std::string& line, std::uint64_t bound) {
        std::string error;
        bool ok = AnalyticsFiles::appendBounded(eng::hostFileSystem(), path(), line, bound, &error);
        // Checks the error text here and leaves the result to the caller: a successful append must
        // also leave the text empty.
        EXPECT_EQ(error, "");
        return ok;
    }

    std::string dir_;
};

TEST_F(EventsFile, AppendsOneLinePerEventAndKeepsWhatWasThere) {
    // The planted line stands for an earlier run, whose events a new append must not overwrite.
    plant("{\"old\":1}\n");
    ASSERT_TRUE(append("{\"a\":1}", 1000));
    ASSERT_TRUE(append("{\"b\":2}", 1000));
    EXPECT_EQ(content(), "{\"old\":1}\n{\"a\":1}\n{\"b\":2}\n");
}

TEST_F(EventsFile, PastTheBoundOnlyTheNewestHalfStaysAndNoTempFileIsLeft) {
    // Lines of 10 bytes ("event-NNN" + newline) against a 100-byte bound.
    auto line = [](int n) {
        std::string s = std::to_string(n);
        return "event-" + std::string(3 - s.size(), '0') + s;
    };
    for (int n = 1; n <= 10; ++n) ASSERT_TRUE(append(line(n), 100));
    EXPECT_EQ(content().size(), 100u);  // exactly at the bound: nothing dropped yet
    ASSERT_TRUE(append(line(11), 100));
    // 110 bytes is past the bound: the newest whole lines within 50 bytes remain, in order.
    EXPECT_EQ(content(),
              line(7) + "\n" + line(8) + "\n" + line(9) + "\n" + line(10) + "\n" + line(11) + "\n");
    // The events file must be the only entry, so a trim leaves nothing beside it.
    EXPECT_EQ(names(), std::vector<std::string>{AnalyticsFiles::kFileName});
    // It keeps working round after round and never outgrows the bound.
    for (int n = 12; n <= 200; ++n) {
        ASSERT_TRUE(append(line(n), 100));
        ASSERT_LE(content().size(), 100u) << n;
    }
    EXPECT_EQ(content().substr(content().size() - 10), line(200) + "\n");
}

TEST_F(EventsFile, ALineTornByACrashNeverSwallowsTheNextEvent) {
    plant("{\"a\":1}\n{\"b\":");  // the process died halfway through an event
    ASSERT_TRUE(append("{\"c\":3}", 1000));
    // The file did not end in a newline, so one is put in before the new event. The torn text
    // stays as one unreadable line and the new event can be parsed.
    EXPECT_EQ(content(), "{\"a\":1}\n{\"b\":\n{\"c\":3}\n");
    // Trimming keeps only whole lines: a torn last line is dropped with the old half.
    EXPECT_EQ(AnalyticsFiles::newestLines("{\"a\":1}\n{\"b\":2}\n{\"c\"", 100),
              "{\"a\":1}\n{\"b\":2}\n");
    // With no newline at all there is no whole line to keep.
    EXPECT_EQ(AnalyticsFiles::newestLines("{\"c\"", 100), "");
    // An empty line counts as a whole line and is kept when it fits.
    EXPECT_EQ(AnalyticsFiles::newestLines("\nab\n", 100), "\nab\n");
    // The last 3 bytes are a newline, d and a newline. The first of these ends the line abc, which
    // does not fit, so the result starts at d and not with an empty line.
    EXPECT_EQ(AnalyticsFiles::newestLines("abc\nd\n", 3), "d\n");
    // The only line takes 7 bytes against a limit of 3. It is dropped whole and never cut.
    EXPECT_EQ(AnalyticsFiles::newestLines("abcdef\n", 3), "");
}

TEST_F(EventsFile, RecordWritesIntoTheFolderOnlyOnceItIsSet) {
    NotingFiles files;
    eng::PrefStore prefs;
    eng::Platform p = gametest::quietPlatform(prefs);
    p.files = &files;
    eng::World world(p);
    AnalyticsFiles::record(world, "attribution", "Level started: 2", {{"Level num", "2"}});
    // An empty folder turns recording off: nothing is written, not even to a default place.
    EXPECT_EQ(files.written, std::vector<std::string>{});
    EXPECT_EQ(names(), std::vector<std::string>{});

    AnalyticsFiles::folder = dir_;
    AnalyticsFiles::record(world, "attribution", "Level started: 2", {{"Level num", "2"}});
    // An event far below the bound costs a single write, straight to the events file. The call
    // made before the folder was set was not kept for later.
    EXPECT_EQ(files.written, std::vector<std::string>{path()});
    auto event = nlohmann::json::parse(content());
    EXPECT_EQ(event["service"], "attribution");
    EXPECT_EQ(event["name"], "Level started: 2");
    EXPECT_EQ(event["params"], (nlohmann::json{{"Level num", "2"}}));
}

TEST_F(EventsFile, AFailedWriteIsLoggedNotHidden) {
    eng::PrefStore prefs;
    std::vector<std::string> logged;
    eng::Platform p = gametest::quietPlatform(prefs);
    p.log = [&](const std::string& m) { logged.push_back(m); };
    eng::World world(p);
    // The folder does not exist and record does not create it, so opening the file fails. The
    // error reaches the platform log once and the caller carries on.
    AnalyticsFiles::folder = dir_ + "/missing-folder";
    AnalyticsFiles::record(world, "game", "Level skipped: 3", {{"Level num", "3"}});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("analytics: cannot open"), std::string::npos) << logged[0];
}

TEST_F(EventsFile, APaidSkipIsRecordedAFreeOneIsNot) {
    AnalyticsFiles::folder = dir_;
    {
        menutest::MenuWorld w;
        w.prefs.setInt("BrainX", 2);
        ASSERT_TRUE(w.startLevel(6));
        // The skip takes both hints, which is why the next one in level 7 is refused.
        w.world.findAll<trickery::GameManager>().front()->SkipLevel();
        w.frames(2);
        ASSERT_EQ(w.world.sceneIndex(), 7);
        w.world.findAll<trickery::GameManager>().front()->SkipLevel();  // refused: no hints
        w.prefs.setInt("MaxLevel", 9);
        // With MaxLevel at 9, level 7 counts as done, so the skip works with a balance of 0.
        w.world.findAll<trickery::GameManager>().front()->SkipLevel();  // free: already done
        w.frames(2);
        ASSERT_EQ(w.world.sceneIndex(), 8);
    }
    auto tally = trickery::tallyAnalytics(content());
    // The fields are starts, wins, skips and hints, so this is one skip in level 6. An exact map
    // also shows that skipping records no start or end and that the free skip left nothing.
    EXPECT_EQ(tally.levels, (std::map<int, trickery::LevelTally>{{6, {0, 0, 1, 0}}}));
}

// --- the report ---

std::string event(const std::string& service, const std::string& name) {
    return nlohmann::json{{"time", "2026-01-01T00:00:00Z"},
                          {"service", service},
                          {"name", name},
                          {"params", {{"Level num", "x"}}}}
        .dump();
}

TEST(AnalyticsReport, CountsEachFactOncePerLevel) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::map<int, trickery::LevelTally> levels;
        int other, unreadable;
    };
    // Social copies count nowhere, not even as other, which keeps an event sent to both services
    // from counting twice: two attribution hints and one social give 2 for level 12. Of the seven
    // unknown events the social one is left out, hence 6. Levels run from 1 to 60. In the last
    // case the blank line is passed over without counting, so 4 lines are unreadable.
    const Case cases[] = {
        {"empty file", {}, {}, 0, 0},
        {"a win sends the next start and this end",
         {event("social", "Level started: 8"), event("attribution", "Level started: 8"),
          event("social", "Level ended: 7"), event("attribution", "Level ended: 7")},
         {{7, {0, 1, 0, 0}}, {8, {1, 0, 0, 0}}},
         0,
         0},
        {"hints and skips add up",
         {event("attribution", "Advice use: 12"), event("social", "advice use: 12"),
          event("attribution", "Advice use: 12"), event("game", "Level skipped: 12"),
          event("game", "Level skipped: 3")},
         {{3, {0, 0, 1, 0}}, {12, {0, 0, 1, 2}}},
         0,
         0},
        {"unknown events and levels beyond the game count as other",
         {event("attribution", "Level started: 61"), event("attribution", "Level ended: 0"),
          event("attribution", "Level ended: 7x"), event("attribution", "Bought: 7"),
          event("game", "Level started: 4"), event("shop", "Level ended: 4"),
          event("social", "для проверки фб")},
         {},
         6,
         0},
        {"lines that are no event are skipped, a torn last line too",
         {"not json", "[1,2]", "{\"service\":1,\"name\":\"Level ended: 5\"}", "",
          event("attribution", "Level ended: 5"), "{\"time\":\"2026-01-01T00:00:00Z\",\"serv"},
         {{5, {0, 1, 0, 0}}},
         0,
         4},
    };
    for (const Case& c : cases) {
        std::string file;
        for (const auto& l : c.lines) file += l + "\n";
        // The check for an empty file comes first because back() must not be called on an empty
        // list.
        if (!file.empty() && c.lines.back().find("\"serv") != std::string::npos)
            file.pop_back();  // the torn line has no newline
        auto tally = trickery::tallyAnalytics(file);
        EXPECT_EQ(tally.levels, c.levels) << c.what;
        EXPECT_EQ(tally.other, c.other) << c.what;
        EXPECT_EQ(tally.unreadable, c.unreadable) << c.what;
    }
}

TEST(AnalyticsReport, PrintsOneRowPerLevelAndTheTotals) {
    trickery::AnalyticsTally tally;
    // Values stand in the order starts, wins, skips, hints, which is also the column order. The
    // total row adds them up: 2 + 1 starts, 1 + 0 wins, 0 + 1 skips, 4 + 0 hints.
    tally.levels[3] = {2, 1, 0, 4};
    tally.levels[12] = {1, 0, 1, 0};
    tally.other = 2;
    tally.unreadable = 1;
    EXPECT_EQ(trickery::formatAnalyticsReport(tally),
              "level  starts    wins   skips   hints\n"
              "    3       2       1       0       4\n"
              "   12       1       0       1       0\n"
              "total       3       1       1       4\n"
              "2 other events\n"
              "1 unreadable lines skipped\n");
    // Without levels a placeholder row stands in for the table, the totals are still printed, and
    // the two closing lines are left out because their counts are zero.
    EXPECT_EQ(trickery::formatAnalyticsReport({}),
              "level  starts    wins   skips   hints\n"
              "(no level events yet)\n"
              "total       0       0       0       0\n");
}

}  // namespace
