// Keeps the level table of game/levels/README.md true: every level 1..kLevelCount has one row,
// a built row lists exactly the level scripts its scene uses, a placeholder's scene uses none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LevelCount.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The scene test parses the README table into rows, collects the component names registered in the
// sources, then walks the scene JSON of each level to find which of those names it uses.
// compareRow turns a difference into a sentence saying what to edit, and a second test pins those
// sentences without touching the disk. Mismatches gather in one vector and are reported together
// at the end, so one bad row does not hide the next. Paths start from the parent of
// TRICKERY_ASSET_DIR, which must be the directory holding both assets and game; a trailing slash
// in that macro would make parent_path return the asset directory itself.
const fs::path kSource = fs::path(TRICKERY_ASSET_DIR).parent_path();
const std::string kReadme = "game/levels/README.md";

// A file that cannot be opened reads as an empty string, not an error. An empty README then shows
// up as missing rows, and an empty scene as invalid JSON.
std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Row {
    int level = 0;
    std::string status;  // "built" or "placeholder"
    std::vector<std::string> scripts;
};

// Backticks are stripped with the blanks so that a name written as code in the README equals the
// plain type name. When nothing else is left, b is npos and substr would throw, hence the early
// "".
std::string trim(std::string s) {
    auto b = s.find_first_not_of(" \t`");
    auto e = s.find_last_not_of(" \t`");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// A line "| 3 | built | `Drag`, `Level11` |" gives "3", "built" and "Drag`, `Level11"; the inner
// backticks go later, when readTable trims each name. The closing bar adds no empty cell, because
// getline finds nothing after it.
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream s(line);
    std::string cell;
    std::getline(s, cell, '|');  // before the first bar
    while (std::getline(s, cell, '|')) out.push_back(trim(cell));
    return out;
}

// Rows whose first cell is a number, between the table's markers.
std::vector<Row> readTable(const std::string& text, std::vector<std::string>& problems) {
    std::vector<Row> rows;
    std::stringstream s(text);
    std::string line;
    bool in = false;
    while (std::getline(s, line)) {
        if (line.find("<!-- level table") != std::string::npos) in = true;
        if (line.find("<!-- end of level table") != std::string::npos) in = false;
        // Searching backwards from position 0 matches a bar in the first column only, so an
        // indented row is skipped.
        if (!in || line.rfind("|", 0) != 0) continue;
        auto c = cells(line);
        // The digit test drops the heading and the dashed separator row. The cast matters because
        // isdigit is undefined for negative char values.
        if (c.empty() || c[0].empty() || !std::isdigit(static_cast<unsigned char>(c[0][0])))
            continue;
        Row r;
        r.level = std::stoi(c[0]);
        r.status = c.size() > 1 ? c[1] : "";
        if (c.size() > 2) {
            std::stringstream list(c[2]);
            std::string name;
            while (std::getline(list, name, ','))
                if (!trim(name).empty()) r.scripts.push_back(trim(name));
        }
        if (r.status != "built" && r.status != "placeholder")
            problems.push_back(kReadme + ", level " + c[0] + ": status \"" + r.status +
                               "\": write \"built\" or \"placeholder\"");
        // A row with an unknown status is kept, so its level is not also reported as having no
        // row.
        rows.push_back(r);
    }
    return rows;
}

// The component types registered in game/levels/ (level scripts and their mechanics).
Names levelScriptTypes() {
    Names out;
    std::regex registration(R"(ENG_COMPONENT\((\w+)\))");
    for (const auto& e : fs::recursive_directory_iterator(kSource / "game/levels")) {
        if (e.path().extension() != ".cpp") continue;
        // The text needs a name of its own: the regex iterators point into it and must not outlive
        // it.
        std::string text = readFile(e.path());
        for (std::sregex_iterator it(text.begin(), text.end(), registration), end; it != end; ++it)
            out.insert((*it)[1]);
    }
    return out;
}

// Gathers type names from the whole tree, at whatever level a "components" array sits. Depth
// counts the prefab files entered, not the nesting inside one file.
void componentTypes(const nlohmann::json& j, Names& out, int depth = 0) {
    if (j.is_object()) {
        if (j.contains("components") && j["components"].is_array())
            for (const auto& c : j["components"])
                if (c.is_object() && c.contains("type") && c["type"].is_string())
                    out.insert(c["type"]);
        // The limit ends the walk when prefabs refer to each other in a circle. A prefab that is
        // missing or malformed parses to a discarded value, which is neither object nor array and
        // so adds nothing.
        if (j.contains("prefab") && j["prefab"].is_string() && depth < 8) {
            auto prefab = nlohmann::json::parse(
                readFile(kSource / "assets/prefabs" / (j["prefab"].get<std::string>() + ".json")),
                nullptr, false);
            componentTypes(prefab, out, depth + 1);
        }
        // Component entries were read above; skipping them here keeps their own data from being
        // searched for further components or prefabs.
        for (const auto& [k, v] : j.items())
            if (k != "components") componentTypes(v, out, depth);
    } else if (j.is_array()) {
        for (const auto& v : j) componentTypes(v, out, depth);
    }
}

std::string join(const Names& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// What is wrong with one row, given the level scripts its scene uses.
std::vector<std::string> compareRow(const Row& row, const Names& used, const std::string& scene) {
    std::vector<std::string> out;
    std::string at = kReadme + ", level " + std::to_string(row.level) + " (" + row.status + "): ";
    if (row.status == "placeholder") {
        if (!used.empty())
            out.push_back(at + scene + " uses the level scripts " + join(used) +
                          ": set the row to \"built\" with these scripts");
        return out;
    }
    // readTable has already reported any other status, so a second message would be noise.
    if (row.status != "built") return out;
    // Returning here gives one instruction instead of a "remove" line for each listed script.
    if (used.empty()) {
        out.push_back(at + scene + " uses no level script: set the row to \"placeholder\"");
        return out;
    }
    // As sets, the order and repetition of names in the row do not matter, and messages come out
    // alphabetically, additions before removals.
    Names listed(row.scripts.begin(), row.scripts.end());
    for (const auto& s : used)
        if (!listed.count(s)) out.push_back(at + "add " + s + " (" + scene + " uses it)");
    for (const auto& s : listed)
        if (!used.count(s)) out.push_back(at + "remove " + s + " (" + scene + " does not use it)");
    return out;
}

TEST(LevelTable, ARowSaysWhichScriptToAddOrRemove) {
    struct Case {
        Row row;
        Names used;
        std::vector<std::string> expected;
    };
    const std::string at = kReadme + ", level 3 ";
    std::vector<Case> cases{
        {{3, "built", {"Level11", "Drag"}}, {"Drag", "Level11"}, {}},
        {{3, "built", {"Level11"}},
         {"Drag", "Level11"},
         {at + "(built): add Drag (scenes/level03.json uses it)"}},
        {{3, "built", {"Level11", "Levl11"}},
         {"Level11"},
         {at + "(built): remove Levl11 (scenes/level03.json does not use it)"}},
        {{3, "built", {"Level11"}},
         {},
         {at +
          "(built): scenes/level03.json uses no level script: set the row to \"placeholder\""}},
        {{3, "placeholder", {"Level11"}}, {}, {}},
        {{3, "placeholder", {"Level11"}},
         {"Level11", "Level11Chest2"},
         {at + "(placeholder): scenes/level03.json uses the level scripts Level11, Level11Chest2: "
               "set the row to \"built\" with these scripts"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compareRow(c.row, c.used, "scenes/level03.json"), c.expected);
}

TEST(LevelTable, ReadmeTableMatchesEveryLevelScene) {
    std::vector<std::string> problems;
    auto rows = readTable(readFile(kSource / kReadme), problems);
    Names scripts = levelScriptTypes();
    // With no names to match, each built row would be told to become a placeholder, which would
    // hide the real cause.
    ASSERT_FALSE(scripts.empty()) << "no ENG_COMPONENT found under game/levels";
    // Indexed by level number, so slot 0 stays unused. The pointers refer into rows, which must
    // not grow from here on.
    std::vector<const Row*> byLevel(trickery::kLevelCount + 1, nullptr);
    for (const Row& r : rows) {
        if (r.level < 1 || r.level > trickery::kLevelCount) {
            problems.push_back(kReadme + ": a row for level " + std::to_string(r.level) +
                               ", outside 1-" + std::to_string(trickery::kLevelCount));
            continue;
        }
        if (byLevel[r.level])
            problems.push_back(kReadme + ": two rows for level " + std::to_string(r.level));
        // After a duplicate is reported, the later row is the one compared with the scene.
        byLevel[r.level] = &r;
    }
    for (int n = 1; n <= trickery::kLevelCount; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "scenes/level%02d.json", n);
        if (!byLevel[n]) {
            problems.push_back(kReadme + ": no row for level " + std::to_string(n) + " (" + name +
                               ")");
            continue;
        }
        // The last argument turns parse exceptions off, so a bad or absent scene becomes a
        // discarded value and the loop can go on to the next level.
        auto doc = nlohmann::json::parse(readFile(kSource / "assets" / name), nullptr, false);
        if (doc.is_discarded()) {
            problems.push_back(std::string(name) +
                               ": not valid JSON (see trickery --check-assets)");
            continue;
        }
        Names types, used;
        componentTypes(doc, types);
        // Scenes also hold components registered elsewhere; the intersection leaves just the names
        // the table is about.
        for (const auto& t : types)
            if (scripts.count(t)) used.insert(t);
        auto found = compareRow(*byLevel[n], used, name);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    for (const auto& p : problems) ADD_FAILURE() << p;
}

}  // namespace
