// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

// A node of the scene tree that owns its child nodes and components and holds its Transform by
// value. Components come in through addComponent, which passes them to the private attach so that
// the world hears of them, and the templates find them again by dynamic_cast, passing over those
// no longer alive. The pointers handed out are borrowed and do not keep their target alive.
// Transform and World are friends, which opens the parent, child and destroy-pending state to
// them.
class Component;
class World;

class GameObject : public Tracked {
public:
    GameObject(World* world, std::string name);
    ~GameObject() override;

    World* world() const { return world_; }
    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    // The object's own flag only: it can be true while an ancestor is off, and activeInHierarchy
    // is then false.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Path from the scene root, "Game/Rack/Cart".
    std::string path() const;

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Null when i is outside 0..childCount() - 1.
    GameObject* child(int i) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* findChild(const std::string& name) const;  // direct child by name, or "A/B" path
    // A child's whole subtree is searched before the next child, so a deep match under the first
    // wins over a direct second child.
    GameObject* findDescendant(const std::string& name) const;  // depth-first by name

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    // Takes ownership. The pointer must not be null, as attach writes through it at once.
    Component* addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }

    // The first match in the order of attachment. T may also be a base class, since the match is
    // by dynamic_cast.
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) out.push_back(t);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its whole subtree, as everything below it is
        // inactive too.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Appends to `out` without clearing it, so several roots can be gathered into one list; an
    // object's own matches come before its children's.
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        // Starts at this object, not its parent, and takes no account of activity.
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyPending() const { return destroyPending_; }

private:
    friend class Transform;
    friend class World;

    Component* attach(std::unique_ptr<Component> c);
    void onHierarchyActiveChanged(bool nowActive);

    // Not owned, and must not be null: attaching a component calls it without a check.
    World* world_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // While set, findChild and findDescendant do not return this object, though it still sits in
    // its parent's list.
    bool destroyPending_ = false;
    // Not owned; null at a root, which is what ends the walks upward.
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
