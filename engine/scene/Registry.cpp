// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/scene/Registry.h"

#include <cstdio>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace eng {

// Keeps the table of component types and runs the parts of scene loading that depend on it. Scene
// events are checked against the table when loaded and looked up in it again, by name, each time
// they are invoked. Loading an event has two stages: the actions are stored first, and their
// target objects are filled in by fixups handed to the LoadContext. Colour parsing and the asset
// loaders used by the codecs of Registry.h are here too.
ComponentRegistry& ComponentRegistry::instance() {
    // Built on first use, because registrars are static objects of other source files and may run
    // before this file's own statics.
    static ComponentRegistry r;
    return r;
}

void ComponentRegistry::add(ComponentType t) {
    // Copied out first, as t is moved from in the next statement. A second type of the same name
    // replaces the first.
    std::string n = t.name;
    types_[n] = std::move(t);
}

const ComponentType* ComponentRegistry::find(const std::string& name) const {
    auto it = types_.find(name);
    // Map entries do not move when others are added, so the pointer stays good after later
    // registrations.
    return it == types_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : types_) out.push_back(k);
    return out;
}

std::shared_ptr<Sprite> loadSpriteAsset(const std::string& path) { return Assets::instance().sprite(path); }
std::shared_ptr<AudioClip> loadClipAsset(const std::string& path) { return Assets::instance().clip(path); }
std::shared_ptr<Font> loadFontAsset(const std::string& path) { return Assets::instance().font(path); }

bool parseColor(const FieldValue& j, Color& out) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        unsigned v[4] = {0, 0, 0, 255};
        // "#FF6B6B" has 7 characters, so 3 pairs are read and alpha stays 255. For i = 1 the
        // digits are s[3] and s[4], "6B": 6 * 16 + 11 = 107, which becomes about 0.42.
        for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
            unsigned x = 0;
            for (size_t k = 0; k < 2; ++k) {
                char ch = s[1 + i * 2 + k];
                int d = (ch >= '0' && ch <= '9') ? ch - '0'
                        : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                        : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                                   : -1;
                if (d < 0) return false;
                x = x * 16 + static_cast<unsigned>(d);
            }
            v[i] = x;
        }
        // `out` is written only after everything has parsed, so a failure leaves the caller's
        // colour as it was.
        out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            c[i] = j[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

void SceneEvent::invoke() const {
    // Copies: an action may change the event it belongs to.
    auto actions = actions_;
    auto listeners = listeners_;
    for (auto& a : actions) {
        // Looked up at each action's turn, since an earlier action may have removed the object.
        GameObject* o = a.target.get();
        if (!o) {
            Log::warning("event action " + a.component + "." + a.operation + ": object " + a.targetName + " is gone");
            continue;
        }
        const ComponentType* type = ComponentRegistry::instance().find(a.component);
        // Without a type the iterator is only a placeholder; the test below checks `type` first
        // and so never compares it.
        auto opIt = type ? type->operations.find(a.operation) : decltype(type->operations.end()){};
        if (!type || opIt == type->operations.end()) {
            Log::error("event action on " + o->path() + ": " + a.component + " has no operation " + a.operation);
            continue;
        }
        Component* target = nullptr;
        // Takes the first live component of that type. The call waits until the loop is over, as
        // the operation may change the object's component list.
        for (auto& c : o->components())
            if (c->alive() && a.component == c->typeName()) {
                target = c.get();
                break;
            }
        if (!target) {
            Log::error("event action on " + o->path() + ": no component " + a.component);
            continue;
        }
        opIt->second.call(*target, a.arg);
    }
    for (auto& l : listeners) l();
}

void FieldCodec<SceneEvent>::load(SceneEvent& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
    if (!j.is_array()) {
        ctx.error(field, "expected a list of actions");
        return;
    }
    // Also drops listeners added by code, not just the old actions.
    dst.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& a = j[i];
        std::string where = field + "[" + std::to_string(i) + "]";
        if (!a.is_object() || !a.contains("object") || !a["object"].is_string() || !a.contains("component") ||
            !a["component"].is_string() || !a.contains("operation") || !a["operation"].is_string()) {
            ctx.error(where, "expected {\"object\", \"component\", \"operation\"[, \"arg\"]}");
            continue;
        }
        SceneEvent::Action act;
        act.targetName = a["object"].get<std::string>();
        act.component = a["component"].get<std::string>();
        act.operation = a["operation"].get<std::string>();
        const ComponentType* type = ComponentRegistry::instance().find(act.component);
        if (!type) {
            ctx.error(where, "unknown component type " + act.component);
            continue;
        }
        if (!type->operations.count(act.operation)) {
            ctx.error(where, act.component + " has no public operation " + act.operation);
            continue;
        }
        if (a.contains("arg")) {
            const auto& v = a["arg"];
            // Integers are tested before numbers in general, so 3 is stored as an int and 3.0 as a
            // float. Any other kind is reported, and the action is still added, without an
            // argument.
            if (v.is_boolean()) act.arg = v.get<bool>();
            else if (v.is_number_integer()) act.arg = v.get<int>();
            else if (v.is_number()) act.arg = v.get<float>();
            else if (v.is_string()) act.arg = v.get<std::string>();
            else ctx.error(where, "arg must be an int, float, string or bool");
        }
        dst.addAction(act);
        // Taken from the stored list, not from i, because skipped entries make the two differ. An
        // index also survives the list growing, which a pointer to the action would not. The event
        // itself and ctx must stay in place until the fixup runs.
        size_t index = dst.actions().size() - 1;
        SceneEvent* ev = &dst;
        ctx.later([ev, index, where, &ctx] {
            auto& action = ev->actions()[index];
            GameObject* o = ctx.resolveObject(action.targetName);
            if (!o) ctx.error(where, "no object named " + action.targetName);
            action.target = o;
        });
    }
}

void FieldCodec<SceneEvent>::copy(SceneEvent& dst, const SceneEvent& src, CopyContext& ctx) {
    dst.clear();
    // Works on a copy of each action, so the template keeps its own targets. Listeners are not
    // copied.
    for (auto a : src.actions()) {
        if (a.target) a.target = ctx.mapObject(a.target.get());
        dst.addAction(a);
    }
}

}  // namespace eng
