/*
 * Runs the host file system against real files in a temporary directory that each test creates for
 * itself and removes afterwards. Starting states are mostly planted with the standard library,
 * then the operation under test runs, and the result is read back through the same interface or
 * looked up on disk. Failures matter as much as successes: a failed call must leave existing files
 * as they were and no stray ones behind.
 */
#include "engine/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class HostFileSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "files_test.XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and the string
        // holds the real directory name afterwards. If it fails, the assertion keeps the test body
        // from running.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string at(const std::string& name) const { return (dir_ / name).string(); }
    void plant(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is on disk when
        // plant returns. Binary mode keeps the bytes unchanged.
        std::ofstream(at(name), std::ios::binary) << text;
    }
    // Looks at the top level only and gives names in no fixed order, so callers compare a single
    // name or just the count.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    eng::FileSystem& files_ = eng::hostFileSystem();
    fs::path dir_;
};

TEST_F(HostFileSystemTest, WriteDurablyReplacesContentAndLeavesNoTempFile) {
    // The order matters: a short text after the 100000 bytes shows that nothing of the longer
    // content remains. The explicit length 9 keeps the nul and what follows it, where a plain
    // literal would end at "nul". The empty text must read back as an empty string, not as a
    // missing file.
    const std::vector<std::string> contents = {
        "first",
        "",
        std::string("nul\0byte\xff", 9),
        std::string(100000, 'x'),  // larger than one read chunk
        "last",
    };
    for (const std::string& data : contents) {
        std::string error;
        ASSERT_TRUE(files_.writeDurably(at("prefs.json"), data, &error)) << error;
        EXPECT_EQ(files_.read(at("prefs.json")), data);
    }
    EXPECT_EQ(listing(), std::vector<std::string>{"prefs.json"});
}

TEST_F(HostFileSystemTest, ReadOfMissingFileOrDirectoryIsEmpty) {
    EXPECT_EQ(files_.read(at("missing")), std::nullopt);
    fs::create_directory(at("dir"));
    EXPECT_EQ(files_.read(at("dir")), std::nullopt);
}

TEST_F(HostFileSystemTest, FailedWriteReportsPathKeepsTargetAndCleansUp) {
    // This file is the parent in the second case, so the failed write must not alter it.
    plant("file", "old");
    fs::create_directories(at("target/inside"));
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing parent", at("nowhere/prefs.json")},
        {"parent is a file", at("file/prefs.json")},
        {"target is a directory", at("target")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(files_.writeDurably(c.path, "new", &error));
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        // The error pointer is optional: without it the write fails the same way, with no message.
        EXPECT_FALSE(files_.writeDurably(c.path, "new", nullptr));
    }
    EXPECT_EQ(files_.read(at("file")), "old");
    EXPECT_TRUE(fs::is_directory(at("target/inside")));
    // The two entries are "file" and "target". A "nowhere" directory made on the way would also
    // raise the count.
    EXPECT_EQ(listing().size(), 2u) << "a temporary file was left behind";
}

TEST_F(HostFileSystemTest, RenameMovesAndFailsWithoutSource) {
    plant("a", "content");
    EXPECT_TRUE(files_.rename(at("a"), at("b")));
    EXPECT_FALSE(files_.exists(at("a")));
    EXPECT_EQ(files_.read(at("b")), "content");
    // The first rename already took "a" away, so this one has no source and must not create "c".
    EXPECT_FALSE(files_.rename(at("a"), at("c")));
    EXPECT_FALSE(files_.exists(at("c")));
}

TEST_F(HostFileSystemTest, ExistsSeesEveryKindOfEntry) {
    plant("file", "");
    fs::create_directory(at("dir"));
    // The link points to a name that is never created. std::filesystem::exists would follow it and
    // answer false, so exists has to look at the link itself.
    fs::create_symlink(at("gone"), at("dangling"));
    EXPECT_TRUE(files_.exists(at("file")));
    EXPECT_TRUE(files_.exists(at("dir")));
    EXPECT_TRUE(files_.exists(at("dangling")));  // the name is taken even if the target is not
    EXPECT_FALSE(files_.exists(at("gone")));
}

TEST_F(HostFileSystemTest, MakeDirsCreatesParentsAndRefusesAFileInTheWay) {
    EXPECT_TRUE(files_.makeDirs(at("a/b/c")));
    EXPECT_TRUE(fs::is_directory(at("a/b/c")));
    // A directory that is already there counts as success, so callers can repeat the call.
    EXPECT_TRUE(files_.makeDirs(at("a/b/c")));
    plant("file", "");
    // A file blocks the path both as its last part and, in the next line, as a parent.
    EXPECT_FALSE(files_.makeDirs(at("file")));
    EXPECT_FALSE(files_.makeDirs(at("file/sub")));
}

}  // namespace
