// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

namespace {
// Computes world values from local ones by walking up the parent chain, and edits the object tree
// that forms this chain. Nothing derived is cached, so a change to a parent shows in its children
// at the next read. The world setters work backwards, storing the local value that gives the
// requested world one under the present parent. setParent therefore reads the world values before
// it moves the object and writes them back afterwards.
Vec2 rotate(Vec2 v, float degrees) {
    float r = degrees * DEG2RAD;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Transform* Transform::parent() const { return owner_->parent_ ? owner_->parent_->transform() : nullptr; }

Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 p = local;
    // Each level scales, then rotates, then moves: (1, 0) under scale 2, 90 degrees and position
    // (5, 0) becomes (2, 0), (0, 2) and then (5, 2).
    for (const Transform* t = this; t; t = t->parent()) {
        Vec2 scaled{p.x * t->localScale_.x, p.y * t->localScale_.y};
        Vec2 r = rotate(scaled, t->localEuler_.z);
        p = Vec3{r.x + t->localPosition_.x, r.y + t->localPosition_.y, p.z * t->localScale_.z + t->localPosition_.z};
    }
    return p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Transform* par = parent();
    // The outermost ancestor is undone first, through the recursion; then this level goes in
    // reverse order: move, rotation, scale.
    Vec3 p = par ? par->inverseTransformPoint(world) : world;
    Vec3 d = p - localPosition_;
    Vec2 r = rotate({d.x, d.y}, -localEuler_.z);
    // Keeps the division finite when an axis is scaled to zero; the result is then very large
    // rather than infinite or NaN for ordinary input.
    auto safe = [](float v) { return std::fabs(v) < 1e-12f ? 1e-12f : v; };
    return {r.x / safe(localScale_.x), r.y / safe(localScale_.y), d.z / safe(localScale_.z)};
}

Vec3 Transform::position() const {
    Transform* par = parent();
    return par ? par->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    Transform* par = parent();
    localPosition_ = par ? par->inverseTransformPoint(world) : world;
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    for (Transform* t = parent(); t; t = t->parent()) e.z += t->localEuler_.z;
    return e;
}

void Transform::setEulerAngles(Vec3 world) {
    float parentZ = 0;
    for (Transform* t = parent(); t; t = t->parent()) parentZ += t->localEuler_.z;
    localEuler_ = {world.x, world.y, world.z - parentZ};
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    // A plain product per axis that ignores rotation, so it is not exact where a turned child sits
    // under an unevenly scaled parent.
    for (Transform* t = parent(); t; t = t->parent()) s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
    return s;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    GameObject* me = owner_;
    GameObject* oldParent = me->parent_;
    GameObject* np = newParent ? newParent->owner_ : nullptr;
    if (np == oldParent) return;
    for (GameObject* a = np; a; a = a->parent_)
        if (a == me) return;  // never parent under our own subtree

    // Must be read before the move, because these values depend on the old parent chain.
    Vec3 worldPos = position();
    Vec3 worldEuler = eulerAngles();
    Vec3 worldScale = lossyScale();
    bool wasActive = me->activeInHierarchy();

    World* w = me->world_;
    // Owns the object while it is in neither list; without it, the erase would delete the object.
    std::unique_ptr<GameObject> holder;
    if (oldParent) {
        auto& ch = oldParent->children_;
        auto it = std::find_if(ch.begin(), ch.end(), [&](auto& u) { return u.get() == me; });
        holder = std::move(*it);
        ch.erase(it);
    } else {
        holder = w->releaseRoot(me);
    }
    me->parent_ = np;
    if (np) np->children_.push_back(std::move(holder));
    else w->adoptRoot(std::move(holder));

    if (worldPositionStays) {
        setPosition(worldPos);
        setEulerAngles(worldEuler);
        Vec3 ps = np ? np->transform()->lossyScale() : Vec3{1, 1, 1};
        auto safe = [](float v) { return std::fabs(v) < 1e-12f ? 1e-12f : v; };
        // Divides out the new parent's scale: world scale 6 under a parent of 3 stores 2.
        localScale_ = {worldScale.x / safe(ps.x), worldScale.y / safe(ps.y), worldScale.z / safe(ps.z)};
    }
    bool nowActive = me->activeInHierarchy();
    // Reported only when the move really changed the state, and after the tree and transform are
    // settled.
    if (wasActive != nowActive) me->onHierarchyActiveChanged(nowActive);
}

int Transform::childCount() const { return owner_->childCount(); }
Transform* Transform::getChild(int i) const {
    GameObject* c = owner_->child(i);
    return c ? c->transform() : nullptr;
}

int Transform::siblingIndex() const {
    GameObject* p = owner_->parent_;
    // Roots report 0 whatever their place among the other roots.
    if (!p) return 0;
    auto& ch = p->children_;
    for (size_t i = 0; i < ch.size(); ++i)
        if (ch[i].get() == owner_) return static_cast<int>(i);
    return 0;
}

void Transform::setSiblingIndex(int index) {
    GameObject* p = owner_->parent_;
    if (!p) return;
    auto& ch = p->children_;
    int cur = siblingIndex();
    auto holder = std::move(ch[static_cast<size_t>(cur)]);
    ch.erase(ch.begin() + cur);
    // Clamped after the removal, so the index counts the remaining siblings: moving A of A, B, C
    // to 2 gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(ch.size()));
    ch.insert(ch.begin() + index, std::move(holder));
}

// Relies on the clamp in setSiblingIndex to turn the huge index into the end of the list.
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

Transform* Transform::find(const std::string& path) const {
    GameObject* f = owner_->findChild(path);
    return f ? f->transform() : nullptr;
}

}  // namespace eng
