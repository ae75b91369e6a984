// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonSystem.h"

namespace eng {

// Builds a posable skeleton with its animation state on first use, poses it each time it is
// advanced, and draws its visible slots as sprites. The private build overloads end in pose, which
// applies the tracks, refreshes the bone matrices and lets hooks adjust them before a second
// refresh. Drawing and bounds share one chain of maps: attachment to bone, bone to skeleton, then
// objectMatrix to the world. Code that uses skeleton_ or state_ directly relies on skeleton() or
// state() having been called before it.
TOYSHOP_REGISTER(SkeletonAnimation)

void SkeletonAnimation::describe(Fields<SkeletonAnimation>& f) {
    f("skeleton", &SkeletonAnimation::skeletonPath);
    f("animation", &SkeletonAnimation::animationName);
    f("loop", &SkeletonAnimation::loop);
    f("timeScale", &SkeletonAnimation::timeScale);
    f("color", &SkeletonAnimation::color);
    f.sortingLayer("sortingLayer", &SkeletonAnimation::sortingLayer);
    f("sortingOrder", &SkeletonAnimation::sortingOrder);
    f("ambient", &SkeletonAnimation::ambient);
    f("clipTo", &SkeletonAnimation::clipTo);
}

Skeleton& SkeletonAnimation::skeleton() {
    // One build fills both skeleton_ and state_, so whichever accessor is called first also
    // prepares the other.
    if (!skeleton_) build();
    return *skeleton_;
}

AnimationState& SkeletonAnimation::state() {
    if (!state_) build();
    return *state_;
}

void SkeletonAnimation::setSkeleton(const std::string& resourcePath) {
    skeletonPath = resourcePath;
    // nextHookId_ is not reset here, so an id kept from before the change cannot remove a hook
    // added after it.
    hooks_.clear();
    build();
}

void SkeletonAnimation::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // The name is read before data is moved away two lines below.
    skeletonPath = data->name;
    hooks_.clear();
    build(std::move(data));
}

void SkeletonAnimation::build() {
    if (!skeletonPath.empty()) return build(SkeletonData::load(skeletonPath));
    Log::warning("object " + gameObject()->path() + ": SkeletonAnimation.skeleton: no skeleton given");
    // An empty skeleton is still built, so the accessors have something to return and the warning
    // is not repeated on each later use.
    build(std::make_shared<SkeletonData>());
}

void SkeletonAnimation::build(std::shared_ptr<const SkeletonData> data) {
    // emplace destroys the former skeleton, so Bone and Slot pointers obtained earlier must be
    // looked up again after a rebuild.
    skeleton_.emplace(data);
    state_.emplace(data);
    // The animation is set before pose, so the skeleton already shows its first frame when build
    // returns. With an empty animationName no track is started here.
    if (!animationName.empty()) state_->setAnimation(0, animationName, loop);
    pose();
}

// Code that adds the component sets its skeleton afterwards; a scene has set it already.
void SkeletonAnimation::awake() {
    if (!skeletonPath.empty()) skeleton();
}

void SkeletonAnimation::onEnable() {
    Renderable::onEnable();
    SkeletonSystem::of(*world()).add(this);
}

void SkeletonAnimation::onDisable() {
    Renderable::onDisable();
    // A world without the system has nothing to unregister from, so null is simply passed over.
    if (auto* system = world()->findService<SkeletonSystem>()) system->remove(this);
}

Slot* SkeletonAnimation::findSlot(const std::string& name) { return skeleton().findSlot(name); }
Bone* SkeletonAnimation::findBone(const std::string& name) { return skeleton().findBone(name); }

bool SkeletonAnimation::setAttachmentSprite(const std::string& slotName, std::shared_ptr<Sprite> sprite) {
    Slot* slot = findSlot(slotName);
    if (!slot) {
        Log::warning("skeleton " + skeletonPath + ": setAttachmentSprite: no slot named " + slotName);
        return false;
    }
    // This is the instance's own copy, so other skeletons sharing the data keep their sprite. The
    // placement of attachment 0 is kept; only its name and sprite change.
    AttachmentData& setup = slot->attachments.front();
    setup.name = sprite ? sprite->name : "";
    setup.sprite = std::move(sprite);
    // Setting both indexes shows the sprite at once and keeps it after the next return to the
    // setup pose. A null sprite is accepted too, and the slot is then not drawn.
    slot->setupAttachment = 0;
    slot->attachment = 0;
    return true;
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    Slot* slot = findSlot(slotName);
    // The index found in the shared data also fits the instance's list, because Skeleton copies
    // the attachments in order. A name set by setAttachmentSprite is not known to this lookup.
    int index = slot ? slot->data->findAttachment(attachmentName) : -1;
    // An empty name without a match passes with index -1, for which Slot::current returns null.
    if (!slot || (index < 0 && !attachmentName.empty())) {
        Log::warning("skeleton " + skeletonPath + ": setAttachment: no attachment " + attachmentName + " in slot " + slotName);
        return false;
    }
    slot->setupAttachment = index;
    slot->attachment = index;
    return true;
}

int SkeletonAnimation::addUpdateHook(UpdateHook hook) {
    int id = nextHookId_++;
    hooks_.emplace_back(id, std::move(hook));
    return id;
}

void SkeletonAnimation::removeUpdateHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](auto& h) { return h.first == id; }), hooks_.end());
}

void SkeletonAnimation::advance(float dt) {
    state().update(dt * timeScale);
    pose();
}

void SkeletonAnimation::pose() {
    state_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
    if (hooks_.empty()) return;
    // Hooks run from a copy, so one may add or remove hooks without upsetting the loop. A hook
    // removed during the loop still runs this time, and an added one waits for the next pose.
    auto hooks = hooks_;
    for (auto& h : hooks) h.second(*this);
    // Hooks change local values only, so the world matrices are computed again from them.
    skeleton_->updateWorldTransform();
}

BoneMatrix SkeletonAnimation::objectMatrix() const {
    const Transform* t = transform();
    Vec3 origin = t->transformPoint({0, 0, 0});
    // The images of the unit axes, less the origin, give the matrix columns per design pixel. At
    // object scale 2, ex is (0.02, 0), so skeleton point (100, 0) lands 2 units to the right.
    Vec3 ex = (t->transformPoint({1, 0, 0}) - origin) / 100.0f;
    Vec3 ey = (t->transformPoint({0, 1, 0}) - origin) / 100.0f;
    return {ex.x, ex.y, ey.x, ey.y, origin.x, origin.y};
}

Vec3 SkeletonAnimation::skeletonToWorld(Vec2 p) const {
    Vec2 w = objectMatrix().apply(p);
    return {w.x, w.y, transform()->position().z};
}

Vec2 SkeletonAnimation::worldToSkeleton(Vec3 world) const { return objectMatrix().inverse().apply(world.xy()); }

Vec3 SkeletonAnimation::boneWorldPosition(const Bone& bone) { return skeletonToWorld(bone.worldPosition()); }

float SkeletonAnimation::boneWorldRotation(const Bone& bone) { return (objectMatrix() * bone.world).rotationDegrees(); }

void SkeletonAnimation::setBoneWorldPosition(Bone& bone, Vec3 world) {
    Vec2 p = worldToSkeleton(world);
    // A root bone's local space is skeleton space, so it skips this step. With an unscaled object
    // at the origin, world (2, 1) is skeleton (200, 100); under an unrotated, unscaled parent at
    // (50, 0) the local position becomes (150, 100). The bone's own matrix follows at the next
    // updateWorldTransform.
    if (bone.parent >= 0) p = skeleton().bones()[bone.parent].world.inverse().apply(p);
    bone.x = p.x;
    bone.y = p.y;
}

bool SkeletonAnimation::visible(const Slot& slot) const {
    const AttachmentData* a = slot.current();
    return a && a->sprite && slot.drawColor().a * color.a > 0;
}

SkeletonAnimation::Placement SkeletonAnimation::place(const BoneMatrix& toWorld, const Slot& slot) const {
    BoneMatrix m = toWorld * skeleton_->attachmentMatrix(slot);
    // A mirrored map is drawn as a flipped sprite under a plain rotation and scale.
    bool flip = m.determinant() < 0;
    // Negating the x axis takes the mirroring out of the angle. A map with x axis (-1, 0) and y
    // axis (0, 1) becomes a flip at 0 degrees instead of a turn by 180.
    float a = flip ? -m.a : m.a, b = flip ? -m.b : m.b;
    float sx = std::sqrt(a * a + b * b);
    // The determinant is the area scale, so dividing by sx leaves the height across the x axis; a
    // skew is not carried over. The test avoids dividing by zero for a collapsed axis.
    float sy = sx > 0 ? std::fabs(m.determinant()) / sx : 0;
    // The factor 100 undoes the division in objectMatrix, so an unscaled object gives a sprite
    // scale of 1.
    return {{m.x0, m.y0, transform()->position().z}, std::atan2(b, a) * RAD2DEG, Vec2{sx, sy} * 100.0f, flip};
}

void SkeletonAnimation::draw(RenderContext& ctx) {
    BoneMatrix toWorld = objectMatrix();
    for (const Slot& slot : skeleton().slots()) {
        if (!visible(slot)) continue;
        Placement p = place(toWorld, slot);
        Color c = slot.drawColor();
        Color tint{c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
        ctx.drawSprite(slot.current()->sprite, p.position, p.degrees, p.scale, tint, p.flipX, false);
    }
}

Rect SkeletonAnimation::skeletonBounds() {
    BoneMatrix toWorld = objectMatrix();
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Slot& slot : skeleton().slots()) {
        if (!visible(slot)) continue;
        const Sprite& s = *slot.current()->sprite;
        BoneMatrix m = toWorld * skeleton_->attachmentMatrix(slot);
        // The pivot is a fraction of the sprite's size: 0.5 on a width of 80 puts the left edge at
        // -40.
        float left = -s.pivot.x * s.width, bottom = -s.pivot.y * s.height;
        for (Vec2 corner : {Vec2{left, bottom}, Vec2{left + s.width, bottom}, Vec2{left, bottom + s.height},
                            Vec2{left + s.width, bottom + s.height}}) {
            Vec2 w = m.apply(corner);
            minX = std::min(minX, w.x);
            minY = std::min(minY, w.y);
            maxX = std::max(maxX, w.x);
            maxY = std::max(maxY, w.y);
        }
    }
    // The limits are still at their infinite starting values when no slot was visible.
    if (minX > maxX) {
        Vec3 at = transform()->position();
        return {at.x, at.y, 0, 0};
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::optional<Rect> SkeletonAnimation::worldBounds() {
    Rect r = skeletonBounds();
    // Only a box without width and height counts as nothing; a flat one with a single size is
    // still returned.
    if (r.w <= 0 && r.h <= 0) return std::nullopt;
    return r;
}

}  // namespace eng
