// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace eng {

// Keeps a tree of named objects that own their children and components, and tells the world when
// their activity changes. Activity is worked out by walking up the parents rather than stored, so
// setActive compares the answer before and after its change to decide whether to send notices.
// Those go to the object's own components first, then down to the children whose own flag is on.
GameObject::GameObject(World* world, std::string name) : world_(world), transform_(this), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then own components, so nothing outlives what it points at.
    children_.clear();
    // Both lists are cleared by hand because members are destroyed in reverse order of
    // declaration, which would take components_ before children_.
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    // Under an inactive parent both answers are false, so only the flag changes and no component
    // hears of it.
    if (was != now) onHierarchyActiveChanged(now);
}

void GameObject::onHierarchyActiveChanged(bool nowActive) {
    if (world_->inBatch()) return;
    // Indexed, with the size read again each turn, because a callback may add components and
    // reallocate the vector under an iterator.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (nowActive) {
            if (c->enabled_) world_->componentActivated(c);
            else world_->componentAttached(c);
        } else {
            world_->stopAllSequences(c);
            world_->componentDeactivated(c);
        }
        if (activeInHierarchy() != nowActive) return;  // a callback flipped us back
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* ch = children_[i].get();
        if (ch->activeSelf_) ch->onHierarchyActiveChanged(nowActive);
    }
}

std::string GameObject::path() const {
    size_t length = 0;
    for (const GameObject* o = this; o; o = o->parent_) length += o->name_.size() + 1;
    // Each name counted one slash, one too many. "Game/Rack" counts 10 and gets 9 slashes; then
    // Rack is written at 5 and Game at 0, leaving the slash at 4.
    std::string p(length - 1, '/');
    for (const GameObject* o = this; o; o = o->parent_) {
        length -= o->name_.size() + 1;
        p.replace(length, o->name_.size(), o->name_);
    }
    return p;
}

GameObject* GameObject::child(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)].get();
}

GameObject* GameObject::findChild(const std::string& name) const {
    auto slash = name.find('/');
    std::string head = name.substr(0, slash);
    for (auto& c : children_) {
        if (c->name_ != head || c->destroyPending_) continue;
        if (slash == std::string::npos) return c.get();
        // A miss does not end the search: with two children named A, "A/B" may still be found
        // under the second.
        if (auto* f = c->findChild(name.substr(slash + 1))) return f;
    }
    return nullptr;
}

GameObject* GameObject::findDescendant(const std::string& name) const {
    for (auto& c : children_) {
        if (c->name_ == name && !c->destroyPending_) return c.get();
        if (auto* f = c->findDescendant(name)) return f;
    }
    return nullptr;
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    world_->componentAttached(raw);
    return raw;
}

}  // namespace eng
