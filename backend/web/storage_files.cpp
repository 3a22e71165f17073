/*
 * Routes file calls by path: the one preference path goes to the page's storage functions, other
 * paths to the host file system. The page answers with malloc'd text, which is copied and freed
 * here. Null has opposite senses: from a read it means no storage, from a write it means success.
 */
#include "web/storage_files.h"

#include <cstdlib>

#include "web/js.h"

namespace web {

namespace {
std::optional<std::string> takeString(char* p) {
    if (!p) return std::nullopt;
    std::string s(p);
    std::free(p);
    return s;
}
}  // namespace

bool StorageFiles::available() {
    return takeString(tw_prefs_read()).has_value();
}

std::optional<std::string> StorageFiles::read(const std::string& path) {
    if (path != prefsPath_) return eng::hostFileSystem().read(path);
    return takeString(tw_prefs_read());
}

bool StorageFiles::writeDurably(const std::string& path, std::string_view data,
                                std::string* error) {
    if (path != prefsPath_) return eng::hostFileSystem().writeDurably(path, data, error);
    // A string_view need not end in a null byte, so the data is copied into a string before the
    // page gets it as a C string.
    auto why = takeString(tw_prefs_write(std::string(data).c_str()));
    if (!why) return true;
    if (error) *error = *why;
    return false;
}

bool StorageFiles::rename(const std::string& from, const std::string& to) {
    // Local storage holds keys, not a file that could be moved aside.
    if (from == prefsPath_ || to == prefsPath_) return false;
    return eng::hostFileSystem().rename(from, to);
}

bool StorageFiles::exists(const std::string& path) {
    if (path != prefsPath_) return eng::hostFileSystem().exists(path);
    // Nothing stored yet is a fresh install.
    auto text = read(path);
    // The test is on literal text, so it depends on the page writing an empty "values" object
    // without spaces. Refused storage also counts as not existing.
    return text && text->find("\"values\":{}") == std::string::npos;
}

bool StorageFiles::makeDirs(const std::string& path) {
    return eng::hostFileSystem().makeDirs(path);
}

std::vector<std::string> StorageFiles::listFiles(const std::string& dir) {
    return eng::hostFileSystem().listFiles(dir);
}

}  // namespace web
