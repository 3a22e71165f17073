#pragma once
// The asset folder: scenes/, prefabs/, art/, clips/, sounds/ and settings.json. Clips are parsed
// once and shared.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/animation.h"

namespace eng {

class FileSystem;

class Assets {
  public:
    Assets(FileSystem& files, std::string root) : files_(files), root_(std::move(root)) {}
    const std::string& root() const { return root_; }
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }
    std::optional<std::string> read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    bool artExists(const std::string& art) const { return exists("art/" + art); }
    bool soundExists(const std::string& sound) const { return exists("sounds/" + sound + ".wav"); }
    /// The clip "clips/NAME.json"; nullptr with `error` filled when missing or malformed.
    std::shared_ptr<const Clip> clip(const std::string& name, std::string* error = nullptr);
    /// Parses a clip document; empty string when valid, else what is wrong.
    static std::string parseClip(const nlohmann::json& j, Clip& out);
    /// The build settings file settings.json (empty object when missing).
    const nlohmann::json& settings();

  private:
    FileSystem& files_;
    std::string root_;
    std::map<std::string, std::shared_ptr<const Clip>> clips_;
    std::optional<nlohmann::json> settings_;
};

}  // namespace eng
