#pragma once
// The one registry of component types: how each is created from a scene file, which fields it
// has and which operations scenes may bind to.
//
//   ENG_COMPONENT(Chest) {
//       t.field("OK", &Chest::OK).field("speed", &Chest::speed).op("Open", &Chest::Open);
//       t.clipsUsed({"ChestOpen"});  // clips the code plays by name; --check-assets checks them
//   }
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/binding.h"
#include "engine/component.h"
#include "engine/field_codecs.h"

namespace eng {

/// One field that a scene file may set.
struct FieldInfo {
    std::string name;
    std::string kind;  ///< for messages: "a number", "an object reference", ...
    /// Reads the JSON value into the component; on error returns the message.
    std::function<std::string(Component&, const nlohmann::json&, LoadContext&)> read;
    /// Maps object references of a copy onto the copied objects (nullptr when not a reference).
    std::function<void(Component&, const std::function<ObjectRef(ObjectRef)>&)> remap;
};

/// What an operation takes from a call: `kind` "" (nothing), "a number", "a whole number" or
/// "a text"; `asset` the kind of asset ("clip", ...) a text argument names, if it names one.
struct OperationArg {
    std::string kind;
    std::string asset;
};

class ComponentType {
  public:
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> copy;
    std::vector<FieldInfo> fields;
    std::map<std::string, std::function<void(Component&, const Argument&)>, std::less<>> operations;
    std::map<std::string, OperationArg, std::less<>> operationArgs;
    /// Clips the code plays by name (not through a scene field); each needs clips/NAME.json.
    std::vector<std::string> clipsUsed;
    const FieldInfo* field(std::string_view fieldName) const;
};

class Registry {
  public:
    static Registry& instance();
    ComponentType& add(ComponentType type);
    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(std::type_index type) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::map<std::type_index, ComponentType*> byType_;
};

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    /// A field of T or of one of its bases.
    template <class V, class B>
    TypeBuilder& field(const char* name, V B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        FieldInfo info;
        info.name = name;
        info.kind = FieldCodec<V>::kind();
        info.read = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            return FieldCodec<V>::read(static_cast<T&>(c).*member, j, ctx);
        };
        if constexpr (FieldCodec<V>::isReference) {
            info.remap = [member](Component& c, const std::function<ObjectRef(ObjectRef)>& map) {
                FieldCodec<V>::remap(static_cast<T&>(c).*member, map);
            };
        }
        type_.fields.push_back(std::move(info));
        return *this;
    }
    /// A text field naming an asset that must exist: kind "art", "sound" or "clip".
    template <class B>
    TypeBuilder& asset(const char* name, const char* kind, std::string B::*member) {
        field(name, member);
        auto& info = type_.fields.back();
        info.kind = std::string("the name of a ") + kind + " asset";
        info.read = [member, kind](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            std::string& v = static_cast<T&>(c).*member;
            std::string e = FieldCodec<std::string>::read(v, j, ctx);
            if (e.empty() && !v.empty()) ctx.requireAsset(kind, v);
            return e;
        };
        return *this;
    }
    /// A list of asset names.
    template <class B>
    TypeBuilder& assets(const char* name, const char* kind, std::vector<std::string> B::*member) {
        field(name, member);
        auto& info = type_.fields.back();
        info.read = [member, kind](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            auto& v = static_cast<T&>(c).*member;
            std::string e = FieldCodec<std::vector<std::string>>::read(v, j, ctx);
            if (e.empty())
                for (auto& n : v) ctx.requireAsset(kind, n);
            return e;
        };
        return *this;
    }
    /// The field just declared is a size or radius: every number in it must be above zero.
    TypeBuilder& positive() {
        auto& info = type_.fields.back();
        info.kind += " above zero";
        info.read = [read = info.read](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            std::string e = read(c, j, ctx);
            if (!e.empty()) return e;
            bool ok = true;
            if (j.is_number())
                ok = j.get<double>() > 0;
            else if (j.is_array())
                for (const auto& n : j) ok = ok && (!n.is_number() || n.get<double>() > 0);
            return ok ? std::string{} : "expected a size above zero" + got(j);
        };
        return *this;
    }
    /// The field just declared is a list of points with `least`..`most` entries (a polygon).
    TypeBuilder& pointCount(std::size_t least, std::size_t most) {
        auto& info = type_.fields.back();
        info.read = [read = info.read, least, most](Component& c, const nlohmann::json& j,
                                                    LoadContext& ctx) {
            std::string e = read(c, j, ctx);
            if (!e.empty() || (j.size() >= least && j.size() <= most)) return e;
            return "expected " + std::to_string(least) + " to " + std::to_string(most) +
                   " points, got " + std::to_string(j.size()) + ": " + j.dump();
        };
        return *this;
    }
    /// The text argument of the operation just declared names an asset of `kind` ("clip").
    TypeBuilder& argAsset(const char* kind) {
        type_.operationArgs[lastOp_].asset = kind;
        return *this;
    }
    /// Declares the clips the code plays by name, so that --check-assets can check them.
    TypeBuilder& clipsUsed(std::initializer_list<const char*> names) {
        for (const char* n : names) type_.clipsUsed.emplace_back(n);
        return *this;
    }
    TypeBuilder& op(const char* name, void (T::*fn)()) {
        lastOp_ = name;
        type_.operationArgs[name] = {};
        type_.operations[name] = [fn](Component& c, const Argument&) {
            (static_cast<T&>(c).*fn)();
        };
        return *this;
    }
    template <class A>
    TypeBuilder& op(const char* name, void (T::*fn)(A)) {
        using Plain = std::decay_t<A>;
        static_assert(std::is_same_v<Plain, float> || std::is_same_v<Plain, int> ||
                          std::is_same_v<Plain, std::string>,
                      "a call passes a number, a whole number or a text");
        lastOp_ = name;
        type_.operationArgs[name] = {std::is_same_v<Plain, float> ? "a number"
                                     : std::is_same_v<Plain, int> ? "a whole number"
                                                                  : "a text",
                                     ""};
        type_.operations[name] = [fn](Component& c, const Argument& a) {
            if (auto* v = std::get_if<Plain>(&a))
                (static_cast<T&>(c).*fn)(*v);
            else if constexpr (std::is_same_v<Plain, float>) {
                if (auto* i = std::get_if<int>(&a))
                    (static_cast<T&>(c).*fn)(static_cast<float>(*i));
            }
        };
        return *this;
    }

  private:
    ComponentType& type_;
    std::string lastOp_;
};

template <class T>
struct Registrar {
    Registrar(const char* name, void (*describe)(TypeBuilder<T>&)) {
        ComponentType type;
        type.name = name;
        type.type = typeid(T);
        type.create = [] { return std::make_unique<T>(); };
        type.copy = [](const Component& c) {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
        TypeBuilder<T> builder(Registry::instance().add(std::move(type)));
        describe(builder);
    }
};

/// Registers component class C under its own name; the block that follows declares its fields
/// and operations on `t`.
#define ENG_COMPONENT(C)                                                     \
    static void engDescribe_##C(::eng::TypeBuilder<C>& t);                   \
    static const ::eng::Registrar<C> engRegistrar_##C(#C, &engDescribe_##C); \
    static void engDescribe_##C([[maybe_unused]] ::eng::TypeBuilder<C>& t)

}  // namespace eng
