// FileSystem::appendLine, on the host and in the default that other storages inherit: the line
// lands after what was there, and a line a crash left unfinished is ended first.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/files.h"
#include "memory_files.h"

namespace {

namespace fs = std::filesystem;

using enginetest::MemoryFiles;

// `before` is the content to start from; nullopt means no file at all, which is a different case
// from an empty one.
struct Case {
    const char* what;
    std::optional<std::string> before;
    const char* line;
    std::string after;
};

// In the torn row "one\ntw" has 6 bytes and no final newline, so one is added before "three\n": 6
// + 1 + 6 = 13 bytes.
const Case kCases[] = {
    {"a missing file is created", std::nullopt, "{\"a\":1}", "{\"a\":1}\n"},
    {"an empty file", "", "x", "x\n"},
    {"after whole lines", "one\ntwo\n", "three", "one\ntwo\nthree\n"},
    {"a torn last line is ended first", "one\ntw", "three", "one\ntw\nthree\n"},
    {"an empty line is still a line", "one\n", "", "one\n\n"},
};

TEST(AppendLine, DefaultAppendsAfterWhatWasThere) {
    for (const Case& c : kCases) {
        MemoryFiles files;
        if (c.before) files.files["f"] = *c.before;
        std::string error;
        // The result is the size of the whole file after the append, not of the line: "three"
        // after "one\ntwo\n" gives 8 + 6 = 14.
        EXPECT_EQ(files.appendLine("f", c.line, &error), c.after.size()) << c.what;
        EXPECT_EQ(files.files["f"], c.after) << c.what;
    }
}

TEST(AppendLine, HostAppendsAfterWhatWasThereAndReportsFailure) {
    std::string pattern = (fs::temp_directory_path() / "append_test.XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` is the real directory from here on.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    eng::FileSystem& files = eng::hostFileSystem();
    for (const Case& c : kCases) {
        std::string path = pattern + "/events.jsonl";
        // A row without `before` needs the file to be absent, not left over from another row.
        fs::remove(path);
        if (c.before) std::ofstream(path, std::ios::binary) << *c.before;
        std::string error;
        EXPECT_EQ(files.appendLine(path, c.line, &error), c.after.size()) << c.what << error;
        EXPECT_EQ(files.read(path), c.after) << c.what;
    }
    std::string error;
    // Missing parent directories are not created: the call gives nullopt and a reason.
    EXPECT_EQ(files.appendLine(pattern + "/no/such/dir/f", "x", &error), std::nullopt);
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    fs::remove_all(pattern);
}

}  // namespace
