/*
 * Turns JSON scene values into typed fields: the field's C++ type selects a FieldCodec at compile
 * time, and its read() returns an empty string on success or an error text. Plain values are
 * stored at once. References are queued on the LoadContext and assigned once every object exists,
 * so a field that holds one must stay at the same address until then. Lists hand each element to
 * the element type's codec, and remap() later redirects stored references through a map the caller
 * supplies.
 */
#pragma once
// How each C++ field type is read from a scene file. Messages say what was expected and show
// the bad value; the caller adds file, object and field.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/binding.h"
#include "engine/json_text.h"
#include "engine/load_context.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"

namespace eng {

// Tail of the error messages. The value is shown as JSON text, so text in a number field reads:
// expected a number, got "fast".
inline std::string got(const nlohmann::json& j) {
    return ", got " + jsonExcerpt(j);
}

// Declared without a body, so a field type that has no specialisation fails to compile instead of
// failing at load.
template <class V>
struct FieldCodec;

template <>
struct FieldCodec<float> {
    static constexpr bool isReference = false;
    static const char* kind() { return "a number"; }
    static std::string read(float& v, const nlohmann::json& j, LoadContext&) {
        if (!j.is_number()) return "expected a number" + got(j);
        // A number such as 1e300 passes the type test but does not fit a float, hence the second
        // message. On either error v keeps its old value.
        std::optional<float> f = jsonFloat(j);
        if (!f) return "expected a number a float holds (at most about 3.4e38)" + got(j);
        v = *f;
        return {};
    }
};

template <>
struct FieldCodec<int> {
    static constexpr bool isReference = false;
    static const char* kind() { return "a whole number"; }
    static std::string read(int& v, const nlohmann::json& j, LoadContext&) {
        // The test looks at how the number was parsed, so 3.0 is refused although its value is
        // whole. 3000000000 passes here and is stopped by jsonInt.
        if (!j.is_number_integer()) return "expected a whole number" + got(j);
        std::optional<int> n = jsonInt(j);
        if (!n) return "expected a whole number from -2147483648 to 2147483647" + got(j);
        v = *n;
        return {};
    }
};

template <>
struct FieldCodec<bool> {
    static constexpr bool isReference = false;
    static const char* kind() { return "true or false"; }
    static std::string read(bool& v, const nlohmann::json& j, LoadContext&) {
        if (!j.is_boolean()) return "expected true or false" + got(j);
        v = j.get<bool>();
        return {};
    }
};

template <>
struct FieldCodec<std::string> {
    static constexpr bool isReference = false;
    static const char* kind() { return "a text"; }
    static std::string read(std::string& v, const nlohmann::json& j, LoadContext&) {
        if (!j.is_string()) return "expected a text" + got(j);
        v = j.get<std::string>();
        return {};
    }
};

template <>
struct FieldCodec<Color> {
    static constexpr bool isReference = false;
    static const char* kind() { return "a colour"; }
    static std::string read(Color& v, const nlohmann::json& j, LoadContext&) {
        if (j.is_string()) {
            // The comma expression stores the colour and returns the empty string for success.
            // Text that does not parse drops through to the error at the end.
            if (auto c = parseColor(j.get<std::string>())) return v = *c, std::string{};
        } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
            // Alpha starts at 1, so [1, 0, 0] is opaque red. Channels are gathered here first, so
            // a bad one leaves v untouched.
            float ch[4] = {1, 1, 1, 1};
            for (std::size_t i = 0; i < j.size(); ++i) {
                std::optional<float> f = jsonFloat(j[i]);
                if (!f) return "expected \"#RRGGBB[AA]\" or [r, g, b(, a)]" + got(j);
                ch[i] = *f;
            }
            v = {ch[0], ch[1], ch[2], ch[3]};
            return {};
        }
        return "expected \"#RRGGBB[AA]\" or [r, g, b(, a)]" + got(j);
    }
};

template <>
struct FieldCodec<Vec2> {
    static constexpr bool isReference = false;
    static const char* kind() { return "[x, y]"; }
    static std::string read(Vec2& v, const nlohmann::json& j, LoadContext&) {
        std::optional<float> x, y;
        // The shape is tested before j[0] and j[1] are touched; the short-circuit order matters,
        // because indexing a const value that is no array or is too short is not allowed.
        if (!j.is_array() || j.size() != 2 || !(x = jsonFloat(j[0])) || !(y = jsonFloat(j[1])))
            return "expected [x, y]" + got(j);
        v = {*x, *y};
        return {};
    }
};

template <>
struct FieldCodec<Vec3> {
    static constexpr bool isReference = false;
    static const char* kind() { return "[x, y, z]"; }
    static std::string read(Vec3& v, const nlohmann::json& j, LoadContext&) {
        if (!j.is_array() || (j.size() != 2 && j.size() != 3)) return "expected [x, y, z]" + got(j);
        // A missing third number leaves z at 0: [3, 4] becomes (3, 4, 0).
        float c[3] = {0, 0, 0};
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::optional<float> f = jsonFloat(j[i]);
            if (!f) return "expected [x, y, z]" + got(j);
            c[i] = *f;
        }
        v = {c[0], c[1], c[2]};
        return {};
    }
};

template <>
struct FieldCodec<TextAlign> {
    static constexpr bool isReference = false;
    static const char* kind() { return "\"left\", \"center\" or \"right\""; }
    static std::string read(TextAlign& v, const nlohmann::json& j, LoadContext&) {
        // Comparing JSON with a literal is simply false for a non-string, so no type test is
        // needed. The match is case-sensitive.
        if (j == "left")
            v = TextAlign::Left;
        else if (j == "center")
            v = TextAlign::Center;
        else if (j == "right")
            v = TextAlign::Right;
        else
            return std::string("expected ") + kind() + got(j);
        return {};
    }
};

template <>
struct FieldCodec<ObjectRef> {
    static constexpr bool isReference = true;
    static const char* kind() { return "an object name or path"; }
    static std::string read(ObjectRef& v, const nlohmann::json& j, LoadContext& ctx) {
        if (j.is_null()) return v = {}, std::string{};
        if (!j.is_string()) return "expected an object name or path" + got(j);
        // The lambda keeps a reference to the field and runs after read() has returned. An empty
        // path arrives as nullptr and clears the field.
        ctx.deferReference(j.get<std::string>(), [&v](Object* o) {
            v = ObjectRef(o);
            return std::string{};
        });
        return {};
    }
    static void remap(ObjectRef& v, const std::function<ObjectRef(ObjectRef)>& map) { v = map(v); }
};

// The scene names an object, not a component; the component is looked up on it by type T.
template <class T>
struct FieldCodec<ComponentRef<T>> {
    static constexpr bool isReference = true;
    static const char* kind() { return "an object name or path"; }
    static std::string read(ComponentRef<T>& v, const nlohmann::json& j, LoadContext& ctx) {
        if (j.is_null()) return v = {}, std::string{};
        if (!j.is_string()) return "expected an object name or path" + got(j);
        ctx.deferReference(j.get<std::string>(), [&v](Object* o) {
            if (!o) return v = {}, std::string{};
            T* t = o->get<T>();
            // The path was found but the object lacks a T; this text is the result of the deferred
            // assignment, not of read().
            if (!t) return "\"" + o->path() + "\" has no component of the field's type";
            v = ComponentRef<T>(t);
            return std::string{};
        });
        return {};
    }
    static void remap(ComponentRef<T>& v, const std::function<ObjectRef(ObjectRef)>& map) {
        Object* o = v.object();
        if (!o) return;
        Object* to = map(ObjectRef(o)).get();
        // The reference stays as it is when the map gives nothing or the same object. Otherwise it
        // moves to the new object's T, and becomes empty if there is none.
        if (to && to != o) v = ComponentRef<T>(to->get<T>());
    }
};

template <class E>
struct FieldCodec<std::vector<E>> {
    // Taken from the element type, so lists of lists of references count as references too.
    static constexpr bool isReference = FieldCodec<E>::isReference;
    static const char* kind() { return "a list"; }
    static std::string read(std::vector<E>& v, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array()) return "expected a list" + got(j);
        v.clear();
        v.resize(j.size());  // sized first: deferred references keep element addresses
        // Stops at the first bad element and prefixes its index: [[1, 2], [3]] read as Vec2 values
        // gives "[1]: expected [x, y], got [3]". Earlier elements stay filled in.
        for (std::size_t i = 0; i < j.size(); ++i)
            if (std::string e = FieldCodec<E>::read(v[i], j[i], ctx); !e.empty())
                return "[" + std::to_string(i) + "]: " + e;
        return {};
    }
    static void remap(std::vector<E>& v, const std::function<ObjectRef(ObjectRef)>& map) {
        // Must be if constexpr: codecs of plain values have no remap(), so the call would not
        // compile for them.
        if constexpr (FieldCodec<E>::isReference)
            for (auto& e : v) FieldCodec<E>::remap(e, map);
    }
};

template <>
struct FieldCodec<Binding> {
    static constexpr bool isReference = true;
    static const char* kind() { return "a call"; }
    static std::string read(Binding& v, const nlohmann::json& j, LoadContext& ctx);
    // Only the target object is redirected; the rest of the binding is left alone.
    static void remap(Binding& v, const std::function<ObjectRef(ObjectRef)>& map) {
        v.target = map(v.target);
    }
};

}  // namespace eng
