/*
 * Reads asset files under the asset root and turns clips and settings into checked data. A clip
 * goes from file to JSON to parseClip and enters the cache only if all of it is valid, so a failed
 * one is read again on the next request. Settings are read on first use and checked against rule
 * tables; entries that break a rule are removed, so that code looking for them finds nothing and
 * uses its default. Faults are passed back as texts that name the file and the place in it.
 */
#include "engine/assets.h"

#include "engine/files.h"
#include "engine/json_text.h"
#include "engine/nearest.h"

namespace eng {

std::optional<std::string> Assets::read(const std::string& relative) const {
    return files_.read(path(relative));
}

// Only a found file is remembered: one that appears later is still noticed, while one deleted
// after being found goes on counting as present.
bool Assets::exists(const std::string& relative) const {
    if (found_.count(relative)) return true;
    if (!files_.exists(path(relative))) return false;
    found_.insert(relative);
    return true;
}

namespace {
const std::map<std::string, Clip::Property, std::less<>>& propertyNames() {
    using P = Clip::Property;
    static const std::map<std::string, P, std::less<>> names{
        {"pos.x", P::PosX},     {"pos.y", P::PosY},     {"pos.z", P::PosZ},
        {"rot", P::Rot},        {"scale", P::Scale},    {"scale.x", P::ScaleX},
        {"scale.y", P::ScaleY}, {"alpha", P::Alpha},    {"color.r", P::ColorR},
        {"color.g", P::ColorG}, {"color.b", P::ColorB}, {"active", P::Active}};
    return names;
}
}  // namespace

// Returns an empty text on success, otherwise the fault with its place, such as "tracks[2].keys:
// ...". On failure out may be half filled and must be thrown away, as clip() does.
std::string Assets::parseClip(const nlohmann::json& j, Clip& out) {
    if (!j.is_object()) return "expected an object with \"tracks\"";
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean())
            return "loop: expected true or false, got " + jsonExcerpt(j["loop"]);
        out.loop = j["loop"];
    }
    if (!j.contains("tracks") || !j["tracks"].is_array()) return "tracks: expected an array";
    // Starts at 0, so a clip with an empty tracks array gets length 0.
    float last = 0;
    for (std::size_t i = 0; i < j["tracks"].size(); ++i) {
        const auto& t = j["tracks"][i];
        std::string where = "tracks[" + std::to_string(i) + "]";
        if (!t.is_object()) return where + ": expected an object";
        Clip::Track track;
        if (t.contains("path")) {
            if (!t["path"].is_string()) return where + ".path: expected a text";
            track.path = t["path"];
        }
        if (!t.contains("property") || !t["property"].is_string())
            return where + ".property: expected a text";
        auto p = propertyNames().find(t["property"].get<std::string>());
        if (p == propertyNames().end())
            return where + ".property: unknown property " + jsonExcerpt(t["property"]);
        track.property = p->second;
        // Clip::sample reads the first and last key unchecked, so a track without keys must be
        // refused here.
        if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
            return where + ".keys: expected an array of [time, value]";
        float previous = -1;
        for (const auto& k : t["keys"]) {
            std::optional<float> time, value;
            if (!k.is_array() || k.size() != 2 || !(time = jsonFloat(k[0])) ||
                !(value = jsonFloat(k[1])))
                return where + ".keys: expected [time, value], got " + jsonExcerpt(k);
            Clip::Key key{*time, *value};
            // Sampling searches the keys by halving and relies on this order. Equal times are
            // allowed and make the value jump.
            if (key.time < previous)
                return where + ".keys: times must not decrease, got " + jsonExcerpt(k);
            previous = key.time;
            track.keys.push_back(key);
        }
        // Keys are in order, so the last is the latest of its track: tracks ending at 1.5 and 2
        // give a length of 2.
        last = std::max(last, track.keys.back().time);
        out.tracks.push_back(std::move(track));
    }
    out.length = last;
    // An explicit length replaces the derived one. With the last key at 2, a length of 3 holds the
    // final values for 1 more, and a length of 1 cuts the clip short.
    if (j.contains("length")) {
        std::optional<float> length = jsonFloat(j["length"]);
        if (!length || *length < 0)
            return "length: expected a non-negative number, got " + jsonExcerpt(j["length"]);
        out.length = *length;
    }
    return {};
}

// Returns null on failure and, if error is given, sets it to the file name and the reason. On
// success error is left as it was.
std::shared_ptr<const Clip> Assets::clip(const std::string& name, std::string* error) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    std::string file = "clips/" + name + ".json";
    auto text = read(file);
    auto fail = [&](const std::string& why) -> std::shared_ptr<const Clip> {
        if (error) *error = file + ": " + why;
        return nullptr;
    };
    if (!text) return fail("no such clip");
    std::string syntax;
    nlohmann::json j = parseJson(*text, &syntax);
    if (j.is_discarded()) return fail("not valid JSON: " + syntax);
    auto c = std::make_shared<Clip>();
    c->name = name;
    if (std::string why = parseClip(j, *c); !why.empty()) return fail(why);
    clips_[name] = c;
    return c;
}

namespace {

// What each known setting must hold. A value outside its range is as wrong as one of another
// type: the game falls back to its default for it.
struct SettingRule {
    const char* key;
    enum Kind { Text, Number, Flag, Group } kind;
    // Both bounds are inclusive: a LoadDelay of 60 passes and 61 does not.
    double least = 0, most = 0;  // numbers only
};

constexpr SettingRule kHouseAdsRules[] = {
    {"LoadDelay", SettingRule::Number, 0, 60}, {"RewardSeconds", SettingRule::Number, 1, 600},
    {"FailInterstitial", SettingRule::Flag},   {"FailRewarded", SettingRule::Flag},
    {"FailBanner", SettingRule::Flag},
};

constexpr SettingRule kSettingRules[] = {
    {"StoreAppId", SettingRule::Text},
    {"StorePageAddress", SettingRule::Text},
    {"AdUnitInterstitial", SettingRule::Text},
    {"AdUnitRewarded", SettingRule::Text},
    {"AdUnitBanner", SettingRule::Text},
    {"AppsFlyerDevKey", SettingRule::Text},
    {"AppsFlyerAppId", SettingRule::Text},
    {"FacebookAppId", SettingRule::Text},
    {"SocialInitDelay", SettingRule::Number, 0, 60},
    {"HouseAds", SettingRule::Group},
};

std::string expectation(const SettingRule& r) {
    // std::to_string writes six decimals, so trailing zeros and then a bare point are cut:
    // "60.000000" becomes "60." and then "60", while "0.500000" becomes "0.5".
    auto number = [](double v) {
        std::string t = std::to_string(v);
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
        return t;
    };
    switch (r.kind) {
        case SettingRule::Text:
            return "a text";
        case SettingRule::Number:
            return "a number from " + number(r.least) + " to " + number(r.most);
        case SettingRule::Flag:
            return "true or false";
        case SettingRule::Group:
            return "an object";
    }
    return {};
}

bool fits(const SettingRule& r, const nlohmann::json& v) {
    switch (r.kind) {
        case SettingRule::Text:
            return v.is_string();
        case SettingRule::Number:
            // The type is tested first because get<double>() throws on a text or an object.
            return v.is_number() && v.get<double>() >= r.least && v.get<double>() <= r.most;
        case SettingRule::Flag:
            return v.is_boolean();
        case SettingRule::Group:
            return v.is_object();
    }
    return false;
}

// Taking the table by reference keeps its length, so one function serves both tables. An empty
// prefix marks the top level; otherwise it goes in front of the key in messages, as in
// "HouseAds.LoadDelay".
template <std::size_t N>
void sanitizeGroup(nlohmann::json& group, const SettingRule (&rules)[N], const std::string& prefix,
                   bool reportUnknown, std::vector<std::string>& problems) {
    // Keys to drop are gathered and erased after the loop, since erasing during it would upset the
    // iteration.
    std::vector<std::string> bad;
    for (auto& [key, value] : group.items()) {
        const SettingRule* rule = nullptr;
        for (const SettingRule& r : rules)
            if (key == r.key) rule = &r;
        if (!rule) {
            // An unknown key stays in the group either way; the flag only decides whether it is
            // reported.
            if (!reportUnknown) continue;
            std::vector<std::string> names;
            for (const SettingRule& r : rules) names.emplace_back(r.key);
            problems.push_back("settings.json: " + prefix + key + ": unknown setting" +
                               nearestHint(key, names));
            continue;
        }
        if (!fits(*rule, value)) {
            problems.push_back("settings.json: " + prefix + key + ": expected " +
                               expectation(*rule) + ", got " + jsonExcerpt(value) +
                               "; the default is used instead");
            bad.push_back(key);
        }
    }
    for (const std::string& key : bad) group.erase(key);
    // Runs after the erasing, so a HouseAds that is not an object is already gone. The prefix test
    // keeps this to one level.
    if (prefix.empty() && group.contains("HouseAds"))
        sanitizeGroup(group["HouseAds"], kHouseAdsRules, "HouseAds.", reportUnknown, problems);
}

}  // namespace

// The result is an object whatever the input, so callers can look up keys without checking. A
// missing file is no problem and gives an empty object; broken JSON or another type gives the same
// plus a message.
nlohmann::json Assets::readSettings(const std::optional<std::string>& text, bool reportUnknown,
                                    std::vector<std::string>& problems) {
    if (!text) return nlohmann::json::object();
    std::string syntax;
    nlohmann::json s = parseJson(*text, &syntax);
    if (s.is_discarded()) {
        problems.push_back("settings.json: not valid JSON: " + syntax +
                           "; the defaults are used instead");
        return nlohmann::json::object();
    }
    if (!s.is_object()) {
        problems.push_back("settings.json: expected an object, got " + jsonExcerpt(s) +
                           "; the defaults are used instead");
        return nlohmann::json::object();
    }
    sanitizeGroup(s, kSettingRules, "", reportUnknown, problems);
    return s;
}

const nlohmann::json& Assets::settings() {
    // Read once and then kept, so warnings are not repeated on each call. Unknown keys pass
    // without a word here.
    if (!settings_) {
        std::vector<std::string> problems;
        settings_ = readSettings(read("settings.json"), false, problems);
        for (const std::string& p : problems)
            if (warn_) warn_(p);
    }
    return *settings_;
}

}  // namespace eng
