#pragma once
// Scene files (assets/scenes/*.json) and prefabs (assets/prefabs/*.json).
//
//   {"camera": {"background": "#F4EBD9"},
//    "objects": [
//      {"prefab": "shell"},
//      {"name": "Chest", "parent": "ImagePrefab", "pos": [0, -200], "rect": [300, 240],
//       "tag": "Player",
//       "components": [{"type": "Image", "art": "levels/chest.svg"},
//                      {"type": "BoxCollider", "size": [300, 240]},
//                      {"type": "Level11", "OK": "OK", "Panel": "WinPanel"}],
//       "children": [...]}]}
//
// Object keys: name, active (true), tag, pos ([x, y] or [x, y, z], parent units), rot (degrees),
// scale (number or [x, y]), rect ([w, h] or {"size": [w, h], "pivot": [px, py]}), components,
// children, prefab (copies that prefab's root here; the entry's other keys override its top
// level), parent (moves the object under that object once the scene is built), persistent
// (kept across scene loads). Only what differs from these defaults needs writing.
//
// Object references are names or paths "A/B" resolved over the whole scene, inactive objects
// included; "." is the object itself and "./A/B" a path below it. Calls are
// {"target": "GamePanel", "call": "GameManager.Brain", "arg": 2}.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {

class World;
class Object;

class SceneLoader {
  public:
    explicit SceneLoader(World& world) : world_(world) {}
    /// Builds the scene file (relative to assets/, e.g. "scenes/level01.json") into the world
    /// and activates it. Every problem is appended to `errors`; false when there was one.
    bool loadScene(const std::string& file, std::vector<std::string>* errors);
    /// Builds a parsed scene document (tests).
    bool loadDocument(const nlohmann::json& doc, const std::string& file,
                      std::vector<std::string>* errors);
    /// Checks a scene file without running anything: every object, component, field,
    /// reference and asset. Problems are appended to `errors`.
    static void check(World& scratch, const std::string& file, std::vector<std::string>* errors);

  private:
    World& world_;
};

class Assets;
/// The build's scene list, scenes/scenes.json: {"scenes": ["scenes/intro.json", ...]}.
/// Empty with `error` set when it is missing or malformed.
std::vector<std::string> readSceneList(Assets& assets, std::string* error);

/// Checks every scene of the list, every prefab and clip and every art and sound file.
/// Returns the problems found, each naming file, place and value.
std::vector<std::string> checkAllAssets(World& world);

class ComponentType;
/// The clips a component type says its code plays (`clipsUsed`) that have no clip file.
std::vector<std::string> checkCodeClips(World& world, const ComponentType& type);

}  // namespace eng
