// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Gradient.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/SortingLayers.h"

namespace eng {

// Connects component classes to scene files, templates and events without the callers knowing the
// classes. A static ComponentRegistrar builds a ComponentType, lets the class's describe() fill it
// through Fields, and moves it into the ComponentRegistry. Fields wraps each member pointer in
// type-erased load and copy functions that go to the FieldCodec of the member's type. Codecs
// report bad values through the LoadContext and go on, and object references are finished later,
// in fixups. The registry is filled by static objects, so it should be read only once those have
// run.
struct Sprite;
struct AudioClip;
struct Font;

// What a field loader needs: where references point, and how to report a bad value.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual GameObject* resolveObject(const std::string& nameOrPath) = 0;
    // Reference fields are set once the whole tree exists.
    virtual void later(std::function<void()> fixup) = 0;
    virtual void error(const std::string& field, const std::string& what) = 0;
};

// What copying a template needs: the copy of an object inside the copied subtree.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    // The codecs call this only with a non-null original.
    virtual GameObject* mapObject(GameObject* original) = 0;
    virtual Component* mapComponent(Component* original) = 0;
};

// One field with its type erased. Both functions cast the Component to the class they were made
// for without checking, so they must only be given components of the type that owns this entry.
struct FieldInfo {
    std::string name;
    std::function<void(Component&, const FieldValue&, LoadContext&)> load;
    std::function<void(Component& dst, const Component& src, CopyContext&)> copy;
};

struct OperationInfo {
    // Casts without checking, like the functions of FieldInfo: the caller matches the component's
    // type first.
    std::function<void(Component&, const EventArg&)> call;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::map<std::string, OperationInfo> operations;
    // Returns the first field of that name, or null. The pointer is into `fields` and is lost if
    // the list grows.
    const FieldInfo* field(const std::string& n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
};

// Every component type registers its name and describes its designer-set fields and its
// public operations once; the scene loader, template copying and scene events share it.
class ComponentRegistry {
public:
    static ComponentRegistry& instance();
    void add(ComponentType t);
    const ComponentType* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, ComponentType> types_;
};

// How a field of each value type is read from a scene file and copied with a template;
// specialised per value type (here, in Registry.cpp, and next to the types of their own).
template <class V, class = void>
struct FieldCodec;

// A sorting layer field: a layer's name ("Effects") or its number.
struct SortingLayerCodec {
    static void load(int& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        // A number is stored as it stands; only a name is looked up among the layers.
        if (j.is_number_integer()) {
            dst = j.get<int>();
        } else if (j.is_string()) {
            if (auto id = SortingLayers::id(j.get<std::string>())) dst = *id;
            else ctx.error(field, "no sorting layer named " + j.get<std::string>());
        } else {
            ctx.error(field, "expected a sorting layer name or number");
        }
    }
    static void copy(int& dst, const int& src, CopyContext&) { dst = src; }
};

// Passed to a component's describe(), which calls it once per field or operation. C is the
// component being registered; B, in the methods, is the class that declares the member, either C
// or one of its bases.
template <class C>
class Fields {
public:
    explicit Fields(ComponentType& t) : type_(t) {}

    // V is deduced from the member pointer and picks the codec, so a member whose type has no
    // FieldCodec does not compile.
    template <class V, class B>
    void operator()(const char* name, V B::*member) {
        add<FieldCodec<V>>(name, member);
    }

    // A sorting layer, written in a scene file by name ("Effects") or by number.
    template <class B>
    void sortingLayer(const char* name, int B::*member) {
        add<SortingLayerCodec>(name, member);
    }

    // For methods without a parameter: an argument given in the scene file is ignored, and so is
    // the method's result. Operations are keyed by name, so registering a name twice keeps the
    // last.
    template <class R, class B>
    void op(const char* name, R (B::*method)()) {
        type_.operations[name] = {[method](Component& c, const EventArg&) { (static_cast<C&>(c).*method)(); }};
    }
    // For methods with one parameter. Decay turns a const std::string& into std::string, so argAs
    // builds a value that lives until the call returns.
    template <class R, class B, class A>
    void op(const char* name, R (B::*method)(A)) {
        using Arg = std::decay_t<A>;
        type_.operations[name] = {[method](Component& c, const EventArg& a) {
            (static_cast<C&>(c).*method)(argAs<Arg>(a));
        }};
    }

private:
    template <class Codec, class V, class B>
    void add(const char* name, V B::*member) {
        static_assert(std::is_base_of_v<B, C>);
        // A pointer to a base's member converts to a pointer to the same member of C, so the
        // lambdas below can apply it directly to a C.
        V C::*m = static_cast<V C::*>(member);
        FieldInfo info;
        info.name = name;
        // An owned copy for the lambda, which is kept as long as the registry and uses the name in
        // error messages.
        std::string fieldName = name;
        info.load = [m, fieldName](Component& c, const FieldValue& j, LoadContext& ctx) {
            Codec::load(static_cast<C&>(c).*m, j, ctx, fieldName);
        };
        info.copy = [m](Component& dst, const Component& src, CopyContext& ctx) {
            Codec::copy(static_cast<C&>(dst).*m, static_cast<const C&>(src).*m, ctx);
        };
        // Fields keep the order in which describe() names them.
        type_.fields.push_back(std::move(info));
    }

    // Converts the stored argument to the parameter's type. An argument that is missing or cannot
    // be converted gives an empty or zero value instead of an error.
    template <class Arg>
    static Arg argAs(const EventArg& a) {
        if constexpr (std::is_same_v<Arg, std::string>) {
            if (auto* s = std::get_if<std::string>(&a)) return *s;
            return {};
        } else if constexpr (std::is_same_v<Arg, bool>) {
            // Any non-zero int counts as true; a float or a string gives false.
            if (auto* b = std::get_if<bool>(&a)) return *b;
            if (auto* i = std::get_if<int>(&a)) return *i != 0;
            return false;
        } else if constexpr (std::is_enum_v<Arg>) {
            if (auto* i = std::get_if<int>(&a)) return static_cast<Arg>(*i);
            return static_cast<Arg>(0);
        } else {
            // An int in the file also serves a float parameter: 3 is stored as an int and arrives
            // as 3.0f. The other way round, 2.7 given to an int parameter is cut to 2.
            if (auto* i = std::get_if<int>(&a)) return static_cast<Arg>(*i);
            if (auto* f = std::get_if<float>(&a)) return static_cast<Arg>(*f);
            if (auto* b = std::get_if<bool>(&a)) return static_cast<Arg>(*b);
            return Arg{};
        }
    }
    // A reference, so the ComponentType must outlive this object.
    ComponentType& type_;
};

// Meant to exist as a static object, one per component type, whose constructor does the
// registration; it holds no data itself.
template <class T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) {
        ComponentType t;
        t.name = name;
        t.create = [] { return std::make_unique<T>(); };
        Fields<T> f(t);
        // describe() is optional: a type without one is registered with no fields or operations.
        // One that cannot be called with a Fields<T> is skipped in the same way, without a compile
        // error, so check its signature if fields go missing.
        if constexpr (requires { T::describe(f); }) T::describe(f);
        // Must come last, as f writes into t and t is moved from here.
        ComponentRegistry::instance().add(std::move(t));
    }
};

// ---- value codecs -------------------------------------------------------------------------

std::shared_ptr<Sprite> loadSpriteAsset(const std::string& path);
std::shared_ptr<AudioClip> loadClipAsset(const std::string& path);
std::shared_ptr<Font> loadFontAsset(const std::string& path);
bool parseColor(const FieldValue& j, Color& out);

// An enumeration written in a scene file by name (its position in `names`) or by number.
template <class E>
void loadNamedEnum(E& dst, const FieldValue& j, LoadContext& ctx, const std::string& field,
                   const std::vector<const char*>& names) {
    // With three names the numbers 0 to 2 are accepted. Any other number falls through to the
    // error at the end, and dst keeps its value.
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() < static_cast<int>(names.size())) {
        dst = static_cast<E>(j.get<int>());
        return;
    }
    if (j.is_string())
        for (size_t i = 0; i < names.size(); ++i)
            if (j.get<std::string>() == names[i]) {
                dst = static_cast<E>(i);
                return;
            }
    std::string expected;
    // Builds a list such as "Left, Right" for the message, without a comma before the first name.
    for (auto* n : names) expected += (expected.empty() ? "" : ", ") + std::string(n);
    ctx.error(field, "expected one of " + expected);
}

// Covers numbers, bool and enums. bool is tested first because it is an integral type too and
// would otherwise accept only integers. After an error the field keeps the value it had.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_enum_v<V>>> {
    static void load(V& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        if constexpr (std::is_same_v<V, bool>) {
            if (j.is_boolean()) dst = j.get<bool>();
            else if (j.is_number_integer()) dst = j.get<int>() != 0;
            else ctx.error(field, "expected true or false");
        } else if constexpr (std::is_enum_v<V>) {
            // Any integer is accepted here, whether or not the enum has a value for it;
            // loadNamedEnum is the one that checks the range.
            if (j.is_number_integer()) dst = static_cast<V>(j.get<int>());
            else ctx.error(field, "expected an integer");
        } else if constexpr (std::is_integral_v<V>) {
            // 3.0 is refused, as the reader keeps it as a floating-point number.
            if (j.is_number_integer()) dst = j.get<V>();
            else ctx.error(field, "expected an integer");
        } else {
            // Integers are welcome here, so a float field may be written as 2 as well as 2.0.
            if (j.is_number()) dst = j.get<V>();
            else ctx.error(field, "expected a number");
        }
    }
    static void copy(V& dst, const V& src, CopyContext&) { dst = src; }
};

template <>
struct FieldCodec<std::string> {
    static void load(std::string& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        if (j.is_string()) dst = j.get<std::string>();
        else ctx.error(field, "expected a string");
    }
    static void copy(std::string& dst, const std::string& src, CopyContext&) { dst = src; }
};

template <>
struct FieldCodec<Vec2> {
    static void load(Vec2& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        // The kind and size are tested before the elements, and dst is written only when both are
        // numbers.
        if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) dst = {j[0].get<float>(), j[1].get<float>()};
        else ctx.error(field, "expected [x, y]");
    }
    static void copy(Vec2& dst, const Vec2& src, CopyContext&) { dst = src; }
};

template <>
struct FieldCodec<Vec3> {
    static void load(Vec3& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        // Two numbers are enough: [4, 7] gives z = 0. The loop stops at the first element that is
        // not a number.
        bool ok = j.is_array() && (j.size() == 2 || j.size() == 3);
        for (size_t i = 0; ok && i < j.size(); ++i) ok = j[i].is_number();
        if (ok) dst = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
        else ctx.error(field, "expected [x, y, z]");
    }
    static void copy(Vec3& dst, const Vec3& src, CopyContext&) { dst = src; }
};

template <>
struct FieldCodec<Color> {
    static void load(Color& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        // parseColor leaves dst alone when it fails, so the old colour stays.
        if (!parseColor(j, dst)) ctx.error(field, "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    }
    static void copy(Color& dst, const Color& src, CopyContext&) { dst = src; }
};

// The one reader of object and component references: null clears the field; a name or path is
// resolved once the whole tree exists, and `bind` sets the field from the object found (null, after
// the error line, when no object has that name), calling `fail` with what is wrong with it.
template <class R, class Bind>
void loadReference(R& dst, const FieldValue& j, LoadContext& ctx, const std::string& field, Bind bind) {
    if (j.is_null()) {
        dst.reset();
        return;
    }
    if (!j.is_string()) {
        ctx.error(field, "expected an object name or path");
        return;
    }
    // The fixup takes its own copies of the name and field, so it does not need j or its document
    // any more.
    std::string name = j.get<std::string>();
    // The fixup writes through this pointer, so the field must not move between loading and the
    // fixup. ctx is captured by reference and must still exist then as well.
    R* target = &dst;
    ctx.later([target, name, field, &ctx, bind] {
        GameObject* o = ctx.resolveObject(name);
        if (!o) ctx.error(field, "no object named " + name);
        bind(*target, o, [&](const std::string& what) { ctx.error(field, "object " + name + " " + what); });
    });
}

template <>
struct FieldCodec<Ref<GameObject>> {
    static void load(Ref<GameObject>& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        loadReference(dst, j, ctx, field, [](Ref<GameObject>& target, GameObject* o, auto&&) { target = o; });
    }
    static void copy(Ref<GameObject>& dst, const Ref<GameObject>& src, CopyContext& ctx) {
        // An empty reference stays empty; for any other, the context decides which object the copy
        // points at.
        dst = src ? ctx.mapObject(src.get()) : nullptr;
    }
};

template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void load(Ref<T>& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        loadReference(dst, j, ctx, field, [](Ref<T>& target, GameObject* o, auto&& fail) {
            // An object that was not found has been reported already, and the field is left as it
            // was. One that is found but lacks a T is reported here and clears the field.
            if (!o) return;
            T* c = o->getComponent<T>();
            if (!c) fail("has no component of the expected type");
            target = c;
        });
    }
    static void copy(Ref<T>& dst, const Ref<T>& src, CopyContext& ctx) {
        // mapComponent returns a plain Component, so the cast checks the type; null stays null.
        dst = src ? dynamic_cast<T*>(ctx.mapComponent(src.get())) : nullptr;
    }
};

// The shared loading code for assets held by shared_ptr. The codecs below differ only in the
// loader they pass, and their copies share the asset instead of loading it again.
template <class A>
struct AssetCodec {
    static void load(std::shared_ptr<A>& dst, const FieldValue& j, LoadContext& ctx, const std::string& field,
                     std::shared_ptr<A> (*loader)(const std::string&)) {
        if (j.is_null()) {
            dst.reset();
            return;
        }
        if (!j.is_string()) {
            ctx.error(field, "expected a resource path");
            return;
        }
        // The old asset is replaced even when loading fails, so after the error the field is null.
        dst = loader(j.get<std::string>());
        if (!dst) ctx.error(field, "no resource " + j.get<std::string>());
    }
};

template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static void load(std::shared_ptr<Sprite>& d, const FieldValue& j, LoadContext& c, const std::string& f) {
        AssetCodec<Sprite>::load(d, j, c, f, &loadSpriteAsset);
    }
    static void copy(std::shared_ptr<Sprite>& d, const std::shared_ptr<Sprite>& s, CopyContext&) { d = s; }
};
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static void load(std::shared_ptr<AudioClip>& d, const FieldValue& j, LoadContext& c, const std::string& f) {
        AssetCodec<AudioClip>::load(d, j, c, f, &loadClipAsset);
    }
    static void copy(std::shared_ptr<AudioClip>& d, const std::shared_ptr<AudioClip>& s, CopyContext&) { d = s; }
};
template <>
struct FieldCodec<std::shared_ptr<Font>> {
    static void load(std::shared_ptr<Font>& d, const FieldValue& j, LoadContext& c, const std::string& f) {
        AssetCodec<Font>::load(d, j, c, f, &loadFontAsset);
    }
    static void copy(std::shared_ptr<Font>& d, const std::shared_ptr<Font>& s, CopyContext&) { d = s; }
};

// A list of any type that has a codec, including lists of lists. Each element is loaded and copied
// by its own codec.
template <class V>
struct FieldCodec<std::vector<V>> {
    static void load(std::vector<V>& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        if (!j.is_array()) {
            ctx.error(field, "expected a list");
            return;
        }
        dst.clear();
        // Sized once, before any element loads, because reference codecs keep pointers to their
        // elements for the later fixups and a growing vector would move them. A bad element is
        // reported as "field[2]" and keeps its default value, so the others keep their places.
        dst.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            FieldCodec<V>::load(dst[i], j[i], ctx, field + "[" + std::to_string(i) + "]");
    }
    static void copy(std::vector<V>& dst, const std::vector<V>& src, CopyContext& ctx) {
        dst.clear();
        dst.resize(src.size());
        // Goes through the element codec and not plain assignment, so references inside a list are
        // mapped to the copied objects.
        for (size_t i = 0; i < src.size(); ++i) FieldCodec<V>::copy(dst[i], src[i], ctx);
    }
};

// In a scene file: [{"time": 0, "color": "#FF6B6B"}, ...] in increasing time.
template <>
struct FieldCodec<Gradient> {
    static void load(Gradient& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        if (!j.is_array()) {
            ctx.error(field, "expected a list of {\"time\", \"color\"} keys");
            return;
        }
        dst.keys.clear();
        // Below 0, so that a first key at time 0 is accepted.
        float last = -1;
        for (size_t i = 0; i < j.size(); ++i) {
            const auto& k = j[i];
            Color c;
            std::string where = field + "[" + std::to_string(i) + "]";
            // parseColor comes last, once the key is known to exist, and fills c as it checks.
            if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("color") ||
                !parseColor(k["color"], c)) {
                ctx.error(where, "expected {\"time\": 0..1, \"color\": \"#RRGGBB\"}");
                continue;
            }
            float t = k["time"].get<float>();
            // Equal times pass. With times 0, 0.5, 0.3, 0.6 the third key is reported and skipped;
            // `last` stays 0.5, so the fourth is still kept.
            if (t < last) {
                ctx.error(where, "keys must come in increasing time");
                continue;
            }
            last = t;
            dst.keys.push_back({t, c});
        }
    }
    static void copy(Gradient& dst, const Gradient& src, CopyContext&) { dst = src; }
};

template <>
struct FieldCodec<SceneEvent> {
    static void load(SceneEvent& dst, const FieldValue& j, LoadContext& ctx, const std::string& field);
    static void copy(SceneEvent& dst, const SceneEvent& src, CopyContext& ctx);
};

}  // namespace eng

// Inside a component class: its registered name.
#define TOYSHOP_COMPONENT(Type) \
    const char* typeName() const override { return #Type; }

// In the component's source file, at namespace scope: registers it.
#define TOYSHOP_REGISTER(Type) \
    static const ::eng::ComponentRegistrar<Type> toyshopRegistrar_##Type(#Type);
// For a registered name that differs from the class name. Name becomes part of a variable's name
// as well as the string, so it must be a plain identifier, while Type may be qualified.
// SceneEvent::invoke compares the name in an action with typeName(), so that method must return
// the same name for operations to be found.
#define TOYSHOP_REGISTER_AS(Type, Name) \
    static const ::eng::ComponentRegistrar<Type> toyshopRegistrar_##Name(#Name);
