#include "engine/assets.h"

#include "engine/files.h"
#include "engine/json_text.h"

namespace eng {

std::optional<std::string> Assets::read(const std::string& relative) const {
    return files_.read(path(relative));
}

bool Assets::exists(const std::string& relative) const {
    return files_.exists(path(relative));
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

std::string Assets::parseClip(const nlohmann::json& j, Clip& out) {
    if (!j.is_object()) return "expected an object with \"tracks\"";
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) return "loop: expected true or false, got " + j["loop"].dump();
        out.loop = j["loop"];
    }
    if (!j.contains("tracks") || !j["tracks"].is_array()) return "tracks: expected an array";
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
            return where + ".property: unknown property " + t["property"].dump();
        track.property = p->second;
        if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
            return where + ".keys: expected an array of [time, value]";
        float previous = -1;
        for (const auto& k : t["keys"]) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
                return where + ".keys: expected [time, value], got " + k.dump();
            Clip::Key key{k[0].get<float>(), k[1].get<float>()};
            if (key.time < previous)
                return where + ".keys: times must not decrease, got " + k.dump();
            previous = key.time;
            track.keys.push_back(key);
        }
        last = std::max(last, track.keys.back().time);
        out.tracks.push_back(std::move(track));
    }
    out.length = last;
    if (j.contains("length")) {
        if (!j["length"].is_number() || j["length"].get<float>() < 0)
            return "length: expected a non-negative number, got " + j["length"].dump();
        out.length = j["length"];
    }
    return {};
}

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

const nlohmann::json& Assets::settings() {
    if (!settings_) {
        auto text = read("settings.json");
        settings_ = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
        if (settings_->is_discarded()) settings_ = nlohmann::json::object();
    }
    return *settings_;
}

}  // namespace eng
