#include "engine/prefs.h"

#include <cstdint>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/files.h"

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

// Returns what is wrong with the document, or an empty string when `out` was filled.
std::string readValues(const json& values, Values& out) {
    if (!values.is_object()) return "/values: expected an object, got " + shown(values);
    for (const auto& [key, value] : values.items()) {
        if (value.is_string()) {
            out[key] = value.get<std::string>();
        } else if (std::optional<int> n = asInt(value)) {
            out[key] = *n;
        } else {
            return "/values/" + key + ": expected a 32-bit integer or a string, got " +
                   shown(value);
        }
    }
    return {};
}

std::string readDocument(const std::string& text, Values& out) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        size_t tag = what.find("] ");  // drop the library's "[json.exception...]" prefix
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
    return readValues(*values, out);
}

std::string writeDocument(const Values& values) {
    // ordered_json keeps "version" first; the map already sorts the keys below it.
    nlohmann::ordered_json doc;
    doc["version"] = kFormatVersion;
    nlohmann::ordered_json& out = doc["values"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        std::visit([&, &key = key](const auto& v) { out[key] = v; }, value);
    }
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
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
    if (!fs_->exists(path_)) return;  // a fresh install
    std::optional<std::string> text = fs_->read(path_);
    std::string problem = text ? readDocument(*text, values_) : "cannot read the file";
    if (problem.empty()) return;
    values_.clear();
    setAside(problem);
}

void PrefStore::setAside(const std::string& reason) {
    std::string aside;
    for (int n = 1; n <= kMaxAsideFiles && aside.empty(); ++n) {
        std::string name = path_ + ".corrupt-" + std::to_string(n);
        if (!fs_->exists(name)) aside = name;
    }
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
