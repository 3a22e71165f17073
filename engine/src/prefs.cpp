#include "engine/prefs.h"

#include <cstdint>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/files.h"
#include "engine/json_text.h"

namespace eng {
namespace {

using nlohmann::json;
using Values = std::map<std::string, PrefValue>;

constexpr int kFormatVersion = 1;
constexpr int kMaxAsideFiles = 1000;

std::string shown(const json& value) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

std::optional<int> asInt(const json& value) {
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(n);
        }
    } else if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
            return static_cast<int>(n);
        }
    }
    return std::nullopt;
}

// A value of the wrong type loses only its own key: one slip (a hand edit, an old build) must
// not cost every level a player has opened.
void readValues(const json& values, Values& out, std::vector<std::string>& badKeys) {
    for (const auto& [key, value] : values.items()) {
        if (value.is_string()) {
            out[key] = value.get<std::string>();
        } else if (std::optional<int> n = asInt(value)) {
            out[key] = *n;
        } else {
            badKeys.push_back("/values/" + key + ": expected a 32-bit integer or a string, got " +
                              shown(value));
        }
    }
}

// Returns what is wrong with the document as a whole, or an empty string when `out` was
// filled; keys whose values were unusable are listed in `badKeys`.
std::string readDocument(const std::string& text, Values& out, std::vector<std::string>& badKeys) {
    // The store is two levels deep; anything much deeper is damage, and printing it would
    // recurse once per level.
    if (std::string deep = jsonTooDeep(text, 16); !deep.empty()) return deep;
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        size_t tag = what.find("] ");  // drop the library's "[json.exception...]" prefix
        return tag == std::string::npos ? what : what.substr(tag + 2);
    } catch (const json::exception& e) {  // a number beyond a double, e.g. 1e400
        std::string what = e.what();
        size_t tag = what.find("] ");
        return tag == std::string::npos ? what : what.substr(tag + 2);
    }
    if (!doc.is_object()) return "expected an object, got " + shown(doc);
    for (const auto& [key, value] : doc.items()) {
        if (key != "version" && key != "values") return "unexpected member \"" + key + "\"";
    }
    auto version = doc.find("version");
    if (version == doc.end()) return "missing \"version\"";
    if (asInt(*version) != kFormatVersion) return "/version: expected 1, got " + shown(*version);
    auto values = doc.find("values");
    if (values == doc.end()) return "missing \"values\"";
    if (!values->is_object()) return "/values: expected an object, got " + shown(*values);
    readValues(*values, out, badKeys);
    return {};
}

std::string quoted(const std::string& text) {
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Written by hand rather than through a JSON object: an insertion-ordered object looks every key
// up on insertion, which makes saving quadratic in the number of keys. The bytes are the same
// as the library's two-space dump: "version" first, then the keys in sorted order.
std::string writeDocument(const Values& values) {
    std::string out = "{\n  \"version\": " + std::to_string(kFormatVersion) + ",\n  \"values\": {";
    bool first = true;
    for (const auto& [key, value] : values) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        out += quoted(key);
        out += ": ";
        if (const int* n = std::get_if<int>(&value))
            out += std::to_string(*n);
        else
            out += quoted(std::get<std::string>(value));
    }
    out += first ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

}  // namespace

PrefStore::PrefStore() = default;

PrefStore::PrefStore(FileSystem& fs, std::string path, Warn warn)
    : fs_(&fs), path_(std::move(path)), warn_(std::move(warn)) {
    load();
}

int PrefStore::getInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : def;
}

std::string PrefStore::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : def;
}

bool PrefStore::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void PrefStore::setInt(const std::string& key, int value) {
    set(key, value);
}

void PrefStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void PrefStore::setObserver(Observer o) {
    observer_ = std::move(o);
}

const std::map<std::string, PrefValue>& PrefStore::all() const {
    return values_;
}

void PrefStore::clear() {
    values_.clear();
    saved_ = false;
}

void PrefStore::set(const std::string& key, const PrefValue& value) {
    auto it = values_.find(key);
    bool changed = it == values_.end() || it->second != value;
    if (changed) values_[key] = value;
    // Menus rewrite the same switch values at every start; skip the disk when nothing changed.
    if (changed || !saved_) save();
    // A copy, so an observer may replace itself or write again from inside the call.
    if (Observer observer = observer_) observer(key, value);
}

void PrefStore::load() {
    fs_->removeStaleTemps(path_);
    if (!fs_->exists(path_)) return;  // a fresh install
    std::optional<std::string> text = fs_->read(path_);
    std::vector<std::string> badKeys;
    std::string problem;
    if (!text) {
        problem = fs_->whyUnreadable(path_);
        if (problem.empty()) problem = "cannot read the file";
    } else {
        problem = readDocument(*text, values_, badKeys);
    }
    if (!problem.empty()) {
        values_.clear();
        setAside(problem);
        return;
    }
    if (!badKeys.empty()) keepGoodKeys(*text, badKeys);
}

// The file as it was is kept as evidence; the keys that could be read are saved at once, so
// the next start reads a clean file.
void PrefStore::keepGoodKeys(const std::string& original, const std::vector<std::string>& bad) {
    std::string reason = bad.front();
    if (bad.size() > 1) reason += " (and " + std::to_string(bad.size() - 1) + " more)";
    std::string aside = freeAsideName();
    std::string error;
    bool copied = !aside.empty() && fs_->writeDurably(aside, original, &error);
    warn(path_ + ": " + reason + "; " +
         (copied ? "kept a copy of the file as " + aside
                 : "could not keep a copy of the file (" +
                       (error.empty() ? std::string("no free name") : error) + ")") +
         " and left out " + (bad.size() > 1 ? "those keys" : "that key") + ", keeping the other " +
         std::to_string(values_.size()));
    save();
}

std::string PrefStore::freeAsideName() const {
    for (int n = 1; n <= kMaxAsideFiles; ++n) {
        std::string name = path_ + ".corrupt-" + std::to_string(n);
        if (!fs_->exists(name)) return name;
    }
    return {};
}

void PrefStore::setAside(const std::string& reason) {
    std::string aside = freeAsideName();
    if (!aside.empty() && fs_->rename(path_, aside)) {
        warn(path_ + ": " + reason + "; moved it to " + aside +
             " and started with empty preferences");
        return;
    }
    warn(path_ + ": " + reason + "; could not move it to " +
         (aside.empty() ? path_ + ".corrupt-<N>" : aside) +
         ", so it is left as it is and preferences are kept in memory only");
    fs_ = nullptr;  // saving now would destroy the only copy of the old file
}

void PrefStore::save() {
    if (!fs_) return;
    std::string error;
    saved_ = fs_->writeDurably(path_, writeDocument(values_), &error);
    if (saved_) return;
    if (error.empty()) error = "unknown error";
    if (reported_.insert(error).second) {
        warn(path_ + ": cannot save preferences (" + error + "); keeping changes in memory");
    }
}

void PrefStore::warn(const std::string& message) const {
    if (warn_) {
        warn_(message);
    } else {
        std::cerr << "warning: " << message << '\n';
    }
}

}  // namespace eng
