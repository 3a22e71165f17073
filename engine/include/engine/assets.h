#pragma once
// The asset folder: scenes/, prefabs/, art/, clips/, sounds/ and settings.json. Clips are parsed
// once and shared.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/animation.h"

namespace eng {

class FileSystem;

class Assets {
  public:
    Assets(FileSystem& files, std::string root) : files_(files), root_(std::move(root)) {}
    const std::string& root() const { return root_; }
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }
    std::optional<std::string> read(const std::string& relative) const;
    /// Whether the file is there. A file found once is remembered (every scene load asks for
    /// each of its pictures); a missing one is asked again, so a file that appears later is found.
    bool exists(const std::string& relative) const;
    bool artExists(const std::string& art) const { return exists("art/" + art); }
    bool soundExists(const std::string& sound) const { return exists("sounds/" + sound + ".wav"); }
    /// The clip "clips/NAME.json"; nullptr with `error` filled when missing or malformed.
    std::shared_ptr<const Clip> clip(const std::string& name, std::string* error = nullptr);
    /// Parses a clip document; empty string when valid, else what is wrong.
    static std::string parseClip(const nlohmann::json& j, Clip& out);
    /// The build settings file settings.json (empty object when missing). Every known key it
    /// holds has its type and range; a wrong value is left out (readers use their defaults)
    /// and named once through the warning sink, as is a file that is not a JSON object.
    const nlohmann::json& settings();
    /// Parses and cleans a settings document (nullopt: no file), listing what was wrong in
    /// `problems`; unknown keys are listed too when `reportUnknown` (--check-assets).
    static nlohmann::json readSettings(const std::optional<std::string>& text, bool reportUnknown,
                                       std::vector<std::string>& problems);
    /// Where settings problems are reported (the world's log).
    void setWarn(std::function<void(const std::string&)> warn) { warn_ = std::move(warn); }

  private:
    FileSystem& files_;
    std::string root_;
    std::map<std::string, std::shared_ptr<const Clip>> clips_;
    mutable std::unordered_set<std::string> found_;
    std::optional<nlohmann::json> settings_;
    std::function<void(const std::string&)> warn_;
};

}  // namespace eng
