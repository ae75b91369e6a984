// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/scene/SceneReader.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/JsonFloats.h"
#include "engine/scene/Registry.h"

namespace eng {

using nlohmann::json;

namespace {

// Holds the state one build shares: the place that errors are reported for, the roots built so far
// and the fixups put off until the objects exist. Call at() before anything that may report or
// defer, because error() and later() both read where_ instead of being told the place.
class FileLoadContext : public LoadContext {
public:
    FileLoadContext(World& w, std::string scene) : world_(w), scene_(std::move(scene)) {}

    // A name is looked for among this build's own roots before the rest of the world.
    // "Shop/Door/Knob" splits into the head "Shop" and the path "Door/Knob", which is tried under
    // each root named "Shop" until one has it. Without a slash the head is the whole name. An
    // empty name gives null.
    GameObject* resolveObject(const std::string& name) override {
        if (name.empty()) return nullptr;
        auto slash = name.find('/');
        std::string head = name.substr(0, slash);
        for (auto* r : roots_) {
            if (r->name() != head) continue;
            if (slash == std::string::npos) return r;
            if (auto* f = r->findChild(name.substr(slash + 1))) return f;
        }
        // Runs after the pass over the roots, so a root of that name wins over a deeper object,
        // even one below an earlier root.
        if (slash == std::string::npos)
            for (auto* r : roots_) {
                if (r->name() == name) return r;
                if (auto* f = r->findDescendant(name)) return f;
            }
        return world_.findAny(name);
    }
    // The place is stored with the fixup, because where_ will have moved on to other objects by
    // the time it runs.
    void later(std::function<void()> fixup) override { fixups_.push_back({where_, std::move(fixup)}); }
    void error(const std::string& field, const std::string& what) override {
        std::string msg = "scene " + scene_ + ": object " + where_.object;
        if (!where_.component.empty()) msg += ": " + where_.component + "." + field;
        else if (!field.empty()) msg += ": " + field;
        Log::error(msg + ": " + what);
    }

    void at(const std::string& object, const std::string& component) { where_ = {object, component}; }
    void addRoot(GameObject* r) { roots_.push_back(r); }
    // Puts each fixup's own place back first, so its errors name the object and component that
    // asked for it. A fixup must not call later(): that would grow the vector being walked here.
    void runFixups() {
        for (auto& f : fixups_) {
            where_ = f.where;
            f.fn();
        }
        fixups_.clear();
    }

private:
    struct Where {
        std::string object, component;
    };
    struct Fixup {
        Where where;
        std::function<void()> fn;
    };
    World& world_;
    std::string scene_;
    Where where_;
    std::vector<GameObject*> roots_;
    std::vector<Fixup> fixups_;
};

// Returns false with out untouched when the value does not fit. Two numbers keep the z the caller
// put in out: [3, 4] read onto {0, 0, 0} gives {3, 4, 0}. With uniformAllowed a plain 2 gives {2,
// 2, 2}.
bool readVec3(const json& j, Vec3& out, bool uniformAllowed) {
    if (uniformAllowed && j.is_number()) {
        float v = j.get<float>();
        out = {v, v, v};
        return true;
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    // Checked before the reads below, since get<float>() throws on an element such as a string.
    for (auto& e : j)
        if (!e.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : out.z};
    return true;
}

// One object of a description with its fields and components; its children are left to buildInto.
GameObject* buildOne(World& world, const json& obj, GameObject* parent, FileLoadContext& ctx) {
    std::string parentPath = parent ? parent->path() + "/" : "";
    if (!obj.is_object()) {
        // No object exists yet to ask for its path, so the report uses the parent's path and a
        // question mark, as in "Shop/?".
        ctx.at(parentPath + "?", "");
        ctx.error("", "expected an object description");
        return nullptr;
    }
    // json::value() throws when the key holds another type; a name that is not text is reported.
    auto named = obj.find("name");
    bool nameIsText = named != obj.end() && named->is_string();
    // A missing or unusable name still gives an object, so its components and children are built
    // as usual. Only the unusable name is reported.
    GameObject* go = world.createObject(nameIsText ? named->get<std::string>() : "GameObject", parent);
    ctx.at(go->path(), "");
    if (named != obj.end() && !nameIsText) ctx.error("name", "expected a string");

    // A new key for objects has to be added here too, or each use of it is reported as unknown. An
    // unknown key is only reported; the object is still built.
    static const std::vector<std::string> known = {"name", "tag", "layer", "active", "position", "rotation",
                                                   "scale", "components", "children"};
    for (auto& [key, value] : obj.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) ctx.error(key, "unknown key");
    }
    if (obj.contains("tag")) {
        if (obj["tag"].is_string()) go->setTag(obj["tag"].get<std::string>());
        else ctx.error("tag", "expected a string");
    }
    if (obj.contains("layer")) {
        if (obj["layer"].is_number_integer()) go->setLayer(obj["layer"].get<int>());
        else ctx.error("layer", "expected an integer");
    }
    if (obj.contains("active")) {
        if (obj["active"].is_boolean()) go->setActive(obj["active"].get<bool>());
        else ctx.error("active", "expected true or false");
    }
    Transform* t = go->transform();
    if (obj.contains("position")) {
        Vec3 p{0, 0, 0};
        if (readVec3(obj["position"], p, false)) t->setLocalPosition(p);
        else ctx.error("position", "expected [x, y] or [x, y, z]");
    }
    if (obj.contains("rotation")) {
        const json& r = obj["rotation"];
        Vec3 e{0, 0, 0};
        // A single number turns the object about z: 90 becomes {0, 0, 90}. A list of two sets x
        // and y and leaves z at 0.
        if (r.is_number()) t->setLocalEulerAngles({0, 0, r.get<float>()});
        else if (readVec3(r, e, false)) t->setLocalEulerAngles(e);
        else ctx.error("rotation", "expected degrees or [x, y, z]");
    }
    if (obj.contains("scale")) {
        // Starts from ones, not zeros, so [2, 3] keeps a z scale of 1.
        Vec3 s{1, 1, 1};
        if (readVec3(obj["scale"], s, true)) t->setLocalScale(s);
        else ctx.error("scale", "expected a number or [x, y, z]");
    }
    if (obj.contains("components")) {
        const json& comps = obj["components"];
        if (!comps.is_array()) ctx.error("components", "expected a list");
        else
            for (size_t i = 0; i < comps.size(); ++i) {
                const json& c = comps[i];
                // Clears the component name left by the previous entry; otherwise an error about
                // this entry would be reported under that one.
                ctx.at(go->path(), "");
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                    ctx.error("components[" + std::to_string(i) + "]", "expected {\"type\": name, fields...}");
                    continue;
                }
                std::string typeName = c["type"].get<std::string>();
                const ComponentType* type = ComponentRegistry::instance().find(typeName);
                if (!type) {
                    ctx.error("components[" + std::to_string(i) + "]", "unknown component type " + typeName);
                    continue;
                }
                Component* comp = go->addComponent(type->create());
                ctx.at(go->path(), typeName);
                // nlohmann::json keeps an object's keys sorted, so fields load in alphabetical
                // order and not as written in the file. A loader can't count on a field with a
                // later name being set already.
                for (auto& [key, value] : c.items()) {
                    if (key == "type") continue;
                    if (key == "enabled") {
                        if (value.is_boolean()) comp->setEnabled(value.get<bool>());
                        else ctx.error("enabled", "expected true or false");
                        continue;
                    }
                    const FieldInfo* f = type->field(key);
                    if (!f) {
                        ctx.error(key, "no such field");
                        continue;
                    }
                    // Objects further on in the file don't exist yet, and this object's own root
                    // is not known to the context. A field that refers to one by name has to
                    // resolve it through ctx.later().
                    f->load(*comp, FieldValue(&value), ctx);
                }
            }
    }
    return go;
}

// Builds a description and everything below it, in file order, without recursion: a file may
// nest as deep as it likes without taking the stack with it.
GameObject* buildInto(World& world, const json& top, GameObject* parent, FileLoadContext& ctx) {
    // An object still to be built. obj points into the caller's document, which must stay
    // unchanged until the loop ends; depth is 1 for the top object.
    struct Pending {
        const json* obj;
        GameObject* parent;
        int depth;
    };
    std::vector<Pending> todo{{&top, parent, 1}};
    GameObject* built = nullptr;
    bool first = true;
    while (!todo.empty()) {
        // Copied out, because the pushes further down may move the vector's storage.
        Pending p = todo.back();
        todo.pop_back();
        GameObject* go = buildOne(world, *p.obj, p.parent, ctx);
        // The first one taken is the top object, and it is what the caller gets. If it is not a
        // description, nothing was pushed and the result is null.
        if (first) built = go;
        first = false;
        if (!go || !p.obj->contains("children")) continue;
        const json& ch = (*p.obj)["children"];
        if (!ch.is_array()) {
            ctx.at(go->path(), "");
            // The object at the limit is built, but its children are not: with a limit of 3, a
            // grandchild of the top object is the last to be made. An empty list there loses
            // nothing and is not reported.
            ctx.error("children", "expected a list");
        } else if (p.depth >= SceneReader::MAX_DEPTH && !ch.empty()) {
            ctx.at(go->path(), "");
            ctx.error("children", "nested deeper than " + std::to_string(SceneReader::MAX_DEPTH) +
                                      " levels; the deeper objects are left out");
        } else {
            // Pushed backwards, since the last one in is taken first: for children A and B, A
            // comes out first, then everything below A, then B. Parents are thus created before
            // their children.
            for (auto it = ch.rbegin(); it != ch.rend(); ++it) todo.push_back({&*it, go, p.depth + 1});
        }
    }
    return built;
}

}  // namespace

// Gives a null value when the text can't be parsed, which build() answers with an error and an
// empty list.
json SceneReader::parse(const std::string& text, const std::string& sceneName) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number beyond any double
        Log::error("scene " + sceneName + ": not valid JSON: " + e.what());
        return json();
    }
    // A number such as 1e300 parses as a double but does not fit the floats that positions and
    // scales are read into.
    leaveOutNumbersBeyondFloats(doc, [&](const std::string& where, const std::string& number) {
        Log::error("scene " + sceneName + ": " + where + ": the number " + number +
                   " is beyond what the game can hold; left out");
    });
    return doc;
}

// Returns the roots in file order, without entries that were not objects. The order matters: all
// trees are built, then the fixups run, the batch is closed, and only then is each root woken, so
// references are in place by that time.
std::vector<GameObject*> SceneReader::build(World& world, const json& doc, const std::string& sceneName) {
    std::vector<GameObject*> roots;
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        Log::error("scene " + sceneName + ": expected {\"objects\": [...]} at the top");
        return roots;
    }
    FileLoadContext ctx(world, sceneName);
    world.beginBatch();
    for (auto& o : doc["objects"])
        if (GameObject* r = buildInto(world, o, nullptr, ctx)) {
            roots.push_back(r);
            // A root can be found by name only from here on, once its whole tree is built.
            ctx.addRoot(r);
        }
    ctx.runFixups();
    world.endBatch(nullptr);
    for (auto* r : roots) world.wakeTree(r);
    return roots;
}

// Does for a single description what build() does for a scene, below an optional parent. Names are
// looked up in the new tree first, with paths starting at the new object and not at its parent,
// then in the world.
GameObject* SceneReader::buildObject(World& world, const json& obj, GameObject* parent, const std::string& sceneName) {
    FileLoadContext ctx(world, sceneName);
    world.beginBatch();
    GameObject* go = buildInto(world, obj, parent, ctx);
    if (go) ctx.addRoot(go);
    ctx.runFixups();
    world.endBatch(nullptr);
    if (go) world.wakeTree(go);
    return go;
}

// ---- template copies ----------------------------------------------------------------------

namespace {

// Remembers which copy stands for which original while fields are copied. A pointer to something
// inside the copied tree is turned to its copy, while one that leads outside, or null, is returned
// as it is.
class TreeCopy : public CopyContext {
public:
    GameObject* mapObject(GameObject* o) override {
        auto it = objects.find(o);
        return it == objects.end() ? o : it->second;
    }
    Component* mapComponent(Component* c) override {
        auto it = components.find(c);
        return it == components.end() ? c : it->second;
    }
    std::map<GameObject*, GameObject*> objects;
    std::map<Component*, Component*> components;
    // Keeps the order in which components were created, which the maps, sorted by address, do not.
    std::vector<std::pair<Component*, const Component*>> pairs;
};

// Makes the objects and bare components of the copy and fills the maps in tc, but copies no
// component fields beyond enabled. A field may point at a part of the tree that has no copy yet.
GameObject* copyTree(World& world, GameObject* src, GameObject* parent, TreeCopy& tc) {
    GameObject* dst = world.createObject(src->name(), parent);
    tc.objects[src] = dst;
    dst->setTag(src->tag());
    dst->setLayer(src->layer());
    dst->setActive(src->activeSelf());
    Transform* st = src->transform();
    Transform* dt = dst->transform();
    dt->setLocalPosition(st->localPosition());
    dt->setLocalEulerAngles(st->localEulerAngles());
    dt->setLocalScale(st->localScale());
    for (auto& c : src->components()) {
        if (!c->alive()) continue;
        const ComponentType* type = ComponentRegistry::instance().find(c->typeName());
        if (!type) {
            Log::error("copy of " + src->path() + ": component " + c->typeName() + " is not registered; left out");
            continue;
        }
        Component* nc = dst->addComponent(type->create());
        nc->setEnabled(c->enabled());
        tc.components[c.get()] = nc;
        tc.pairs.push_back({nc, c.get()});
    }
    for (auto& ch : src->children()) copyTree(world, ch.get(), dst, tc);
    return dst;
}

}  // namespace

namespace {
// Copies in two passes: copyTree() makes the whole tree, then the fields are copied with the maps
// complete. A null original gives null. A null worldPosition leaves the root at the original's
// local position.
GameObject* copyWithFields(GameObject* original, GameObject* parent, const Vec3* worldPosition) {
    if (!original) return nullptr;
    World& world = *original->world();
    TreeCopy tc;
    world.beginBatch();
    GameObject* root = copyTree(world, original, parent, tc);
    // Replaces the local position copied above, and comes before the tree is woken, so components
    // wake with the root already in place.
    if (worldPosition) root->transform()->setPosition(*worldPosition);
    for (auto& [dst, src] : tc.pairs) {
        // Needs no null check, because copyTree() pairs only components whose type it found.
        const ComponentType* type = ComponentRegistry::instance().find(src->typeName());
        for (auto& f : type->fields) f.copy(*dst, *src, tc);
    }
    world.endBatch(nullptr);
    world.wakeTree(root);
    return root;
}
}  // namespace

// The local position is kept, so under another parent the copy stands elsewhere in the world.
GameObject* instantiate(GameObject* original, GameObject* parent) { return copyWithFields(original, parent, nullptr); }

GameObject* instantiate(GameObject* original, GameObject* parent, Vec3 worldPosition) {
    return copyWithFields(original, parent, &worldPosition);
}

}  // namespace eng
