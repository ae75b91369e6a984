// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace eng {

namespace {
// Owns the tree of objects and runs it frame by frame. step() advances the clock, then takes
// services and components through input, physics, starts, updates, sequences, delayed calls,
// tweens, late updates and drawing, and paints only when the frame's hash differs from the one
// shown or a repaint is due. Since callbacks may add or remove almost anything, running loops are
// protected: live components leave a null slot, sequences and delayed calls are marked dead, and
// destroy() queues its work for the end of the step. This pointer names the world whose code is
// running.
World* currentWorld = nullptr;

// Timed sequences wait on the clock of the world that runs the frame.
struct CurrentWorldClock : SequenceClock {
    // Reads the pointer at each call, so a single clock object serves whichever world is current.
    double now() const override { return currentWorld ? currentWorld->time() : 0.0; }
    long frame() const override { return currentWorld ? currentWorld->frameCount() : 0; }
};
const CurrentWorldClock worldClock;

std::string describe(const Component* c) {
    std::string who = c->gameObject() ? c->gameObject()->path() : "?";
    return std::string(c->typeName()) + " on " + who;
}
}  // namespace

// Remembers the world that was current, so that worlds can be nested and the destructor can hand
// back to the outer one.
World::World(Platform* platform) : platform_(platform), previous_(currentWorld) {
    currentWorld = this;
    setSequenceClock(&worldClock);
}

World::~World() {
    // Suspended sequences go first, while the objects they may refer to still exist.
    for (auto& e : sequences_)
        if (e->handle) e->handle.destroy();
    sequences_.clear();
    invokes_.clear();
    // Tear the scene down while the services still exist, so components can detach from them.
    for (auto& r : roots_) teardown(r.get());
    // Freed only after every root has been torn down, so an onDestroy can still reach objects
    // under other roots.
    roots_.clear();
    services_.clear();
    if (currentWorld == this) currentWorld = previous_;
}

World& World::current() { return *currentWorld; }
World* World::currentOrNull() { return currentWorld; }

// The returned pointer is borrowed: the parent, or the world for a root, owns the object.
GameObject* World::createObject(const std::string& name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(this, name);
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return raw;
}

void World::adoptRoot(std::unique_ptr<GameObject> obj) { roots_.push_back(std::move(obj)); }

// Passes ownership to the caller, who must put the object somewhere or it is deleted. Gives null
// for an object that is not a root.
std::unique_ptr<GameObject> World::releaseRoot(GameObject* obj) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == obj; });
    if (it == roots_.end()) return nullptr;
    auto out = std::move(*it);
    roots_.erase(it);
    return out;
}

void World::destroy(GameObject* obj) {
    if (!obj || obj->destroyPending_) return;
    // Marks the object at once, so a second request does nothing and the find functions stop
    // returning it, though it lives until processDestroys.
    obj->destroyPending_ = true;
    pendingObjects_.push_back(obj);
}

void World::destroy(Component* c) {
    if (!c || c->destroyed_) return;
    // Nothing is marked here, so a component may be queued twice; the second entry reads empty
    // once the first has been handled.
    pendingComponents_.push_back(c);
}

void World::destroyImmediate(GameObject* obj) {
    if (!obj) return;
    // Runs the callbacks while the whole subtree is still linked to its parent; the erase below is
    // what frees it.
    teardown(obj);
    if (GameObject* p = obj->parent_) {
        auto& ch = p->children_;
        ch.erase(std::remove_if(ch.begin(), ch.end(), [&](auto& u) { return u.get() == obj; }), ch.end());
    } else {
        // This list holds plain pointers, so the entry has to go before the object does.
        persistent_.erase(std::remove(persistent_.begin(), persistent_.end(), obj), persistent_.end());
        roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [&](auto& u) { return u.get() == obj; }),
                     roots_.end());
    }
}

void World::dontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // Only roots survive; a child is moved to the root first, as a persistent object must be.
    while (obj->parent_) obj->transform()->setParent(nullptr, true);
    if (!isPersistent(obj)) persistent_.push_back(obj);
}

bool World::isPersistent(const GameObject* obj) const {
    return std::find(persistent_.begin(), persistent_.end(), obj) != persistent_.end();
}

static GameObject* findByPath(const std::vector<std::unique_ptr<GameObject>>& roots, const std::string& path,
                              bool activeOnly) {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& r : roots) {
        if (r->destroyPending() || r->name() != head) continue;
        GameObject* o = r.get();
        // For "Shop/Door/Lock" the root must be called "Shop" and "Door/Lock" is looked up below
        // it. If that fails, the loop goes on to further roots of the same name.
        if (slash != std::string::npos) o = o->findChild(path.substr(slash + 1));
        if (o && (!activeOnly || o->activeInHierarchy())) return o;
    }
    return nullptr;
}

static GameObject* findByName(GameObject* o, const std::string& name, bool activeOnly) {
    // Checking the object's own flag is enough, because the walk comes down from the root and has
    // already cut off inactive ancestors.
    if (activeOnly && !o->activeSelf()) return nullptr;
    // Parents are tested before children. An object awaiting destruction is passed over, but its
    // children are still searched.
    if (o->name() == name && !o->destroyPending()) return o;
    for (auto& c : o->children())
        if (auto* f = findByName(c.get(), name, activeOnly)) return f;
    return nullptr;
}

GameObject* World::find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos) return findByPath(roots_, nameOrPath, true);
    for (auto& r : roots_)
        if (auto* f = findByName(r.get(), nameOrPath, true)) return f;
    return nullptr;
}

GameObject* World::findAny(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos) return findByPath(roots_, nameOrPath, false);
    for (auto& r : roots_)
        if (auto* f = findByName(r.get(), nameOrPath, false)) return f;
    return nullptr;
}

static void collectTag(GameObject* o, const std::string& tag, std::vector<GameObject*>& out) {
    // An inactive object hides its whole subtree from the search.
    if (!o->activeSelf()) return;
    if (o->tag() == tag && !o->destroyPending()) out.push_back(o);
    for (auto& c : o->children()) collectTag(c.get(), tag, out);
}

GameObject* World::findWithTag(const std::string& tag) const {
    // Collects every match to return the first, in the order roots are listed and parents before
    // children.
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) collectTag(r.get(), tag, out);
    return out;
}

static size_t countTree(const GameObject* o) {
    size_t n = 1;
    for (auto& c : o->children()) n += countTree(c.get());
    return n;
}

size_t World::objectCount() const {
    size_t n = 0;
    for (auto& r : roots_) n += countTree(r.get());
    return n;
}

size_t World::sequenceCount() const {
    // Dead entries stay in the list until they are reaped, so its size would count too many.
    return static_cast<size_t>(std::count_if(sequences_.begin(), sequences_.end(), [](auto& e) { return !e->dead; }));
}

size_t World::invokeCount() const {
    return static_cast<size_t>(std::count_if(invokes_.begin(), invokes_.end(), [](auto& e) { return !e.dead; }));
}

void World::clearScene() {
    // Gathered first because destroyImmediate erases from roots_, which would upset a loop over
    // it.
    std::vector<GameObject*> doomed;
    for (auto& r : roots_)
        if (!isPersistent(r.get())) doomed.push_back(r.get());
    for (auto* o : doomed) destroyImmediate(o);
    for (auto* s : serviceOrder_) s->onSceneCleared();
}

void World::wake(GameObject* obj) {
    if (!obj->activeInHierarchy()) return;
    // Indexed, with the size read anew each time, because awake() may add components and move the
    // vector.
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (!c->awoken_) componentAttached(c);
    }
    for (size_t i = 0; i < obj->children_.size(); ++i) wake(obj->children_[i].get());
}

void World::endBatch(GameObject* subtreeRoot) {
    if (batch_ > 0) --batch_;
    // Batches nest, and only the end of the outermost one wakes anything. Components attached
    // inside a batch were left asleep by componentAttached and are picked up here.
    if (batch_ == 0 && subtreeRoot) wake(subtreeRoot);
}

void World::componentAttached(Component* c) {
    // A component refused here for a batch or an inactive object keeps awoken_ false, which is how
    // wake() finds it later.
    if (batch_ > 0 || !c->owner_->activeInHierarchy() || c->destroyed_) return;
    if (!c->awoken_) {
        // Set before the call, so that anything awake() triggers cannot wake the component again.
        c->awoken_ = true;
        c->awake();
    }
    // Checked afresh, since awake() may have disabled the component, deactivated its object or
    // already brought it to life.
    if (c->enabled_ && !c->live_ && c->owner_->activeInHierarchy()) componentActivated(c);
}

void World::componentActivated(Component* c) {
    if (batch_ > 0 || c->destroyed_ || c->live_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
        // awake() may have activated this component through a nested call; going on would list it
        // twice.
        if (c->live_ || !c->enabled_ || !c->owner_->activeInHierarchy()) return;
    }
    c->live_ = true;
    // Remembers the slot so that deactivation needs no search.
    c->liveIndex_ = live_.size();
    live_.push_back(c);
    c->onEnable();
}

void World::componentDeactivated(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    // The slot is emptied, not erased: a loop over live_ may be running, and the other components'
    // indexes must stay right. step() closes the gaps at its end.
    live_[c->liveIndex_] = nullptr;
    liveDirty_ = true;
    c->onDisable();
}

void World::runStarts() {
    // Components that come alive during a start call are started in the same pass.
    bool again = true;
    while (again) {
        again = false;
        // Newcomers are appended beyond n and wait for the next round; the rounds stop once one of
        // them starts nothing.
        size_t n = live_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = live_[i];
            if (!c || !c->live_ || c->started_) continue;
            // Set once and not cleared on deactivation here, so a component enabled again is not
            // started twice.
            c->started_ = true;
            c->start();
            again = true;
        }
    }
}

void World::runUpdates(bool late) {
    // Components that come alive during the pass lie beyond n and are left out of it.
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        // A component activated after runStarts has not started yet, so it gets no update or late
        // update until the next step has started it.
        if (!c || !c->live_ || !c->started_) continue;
        if (late) c->lateUpdate();
        else c->update();
    }
}

void World::startSequence(Component* owner, const std::string& name, Sequence seq) {
    if (!seq.valid()) return;
    // A disabled component may still start a sequence as long as its object is active.
    if (!owner->live_ && !owner->owner_->activeInHierarchy()) {
        Log::warning("sequence " + name + " not started: " + describe(owner) + " is inactive");
        return;
    }
    auto h = seq.release();
    auto entry = std::make_unique<SeqEntry>();
    entry->owner = owner;
    entry->name = name;
    entry->handle = h;
    // Each entry is allocated on its own, so this pointer survives when the sequence starts others
    // and the vector grows.
    SeqEntry* raw = entry.get();
    sequences_.push_back(std::move(entry));
    // While the depth is above zero nothing is reaped, so a sequence that stops itself or starts
    // another is not destroyed while it is running.
    ++sequenceDepth_;
    bool done = false;
    try {
        done = startSequenceHandle(h);
    } catch (const std::exception& e) {
        Log::error("sequence " + name + " of " + describe(owner) + " failed: " + e.what());
        done = true;
    }
    --sequenceDepth_;
    if (done) raw->dead = true;
    if (sequenceDepth_ == 0) reapSequences();
}

void World::stopSequence(Component* owner, const std::string& name) {
    // Only marks the entries; reapSequences frees them later, which makes it possible for a
    // sequence to stop itself.
    for (auto& e : sequences_)
        if (!e->dead && e->owner.get() == owner && e->name == name) e->dead = true;
}

void World::stopAllSequences(Component* owner) {
    for (auto& e : sequences_)
        if (!e->dead && e->owner.get() == owner) e->dead = true;
}

bool World::isSequenceRunning(const Component* owner, const std::string& name) const {
    for (auto& e : sequences_)
        if (!e->dead && e->owner.get() == owner && e->name == name) return true;
    return false;
}

void World::runSequences() {
    // Sequences started during this pass have already had their first run in startSequence, so
    // they wait for the next frame.
    size_t n = sequences_.size();
    ++sequenceDepth_;
    for (size_t i = 0; i < n; ++i) {
        SeqEntry* e = sequences_[i].get();
        if (e->dead) continue;
        // The owner reads empty once it has been destroyed, and its sequence ends with it. Whether
        // the owner is active is not looked at here.
        if (!e->owner) {
            e->dead = true;
            continue;
        }
        try {
            if (stepSequence(e->handle, time_, frameCount_)) e->dead = true;
        } catch (const std::exception& ex) {
            Log::error("sequence " + e->name + " of " + describe(e->owner.get()) + " failed: " + ex.what());
            e->dead = true;
        }
    }
    --sequenceDepth_;
    reapSequences();
}

void World::reapSequences() {
    // A nested call leaves the work to the outermost one.
    if (sequenceDepth_ > 0) return;
    auto it = std::remove_if(sequences_.begin(), sequences_.end(), [](auto& e) {
        if (!e->dead) return false;
        if (e->handle) e->handle.destroy();
        return true;
    });
    sequences_.erase(it, sequences_.end());
}

void World::invoke(Component* owner, const std::string& name, float delay, std::function<void()> fn) {
    // With no delay the call runs in this step if runInvokes is still to come, otherwise in the
    // next.
    invokes_.push_back({owner, name, time_ + delay, std::move(fn)});
}

void World::cancelInvoke(Component* owner, const std::string& name) {
    for (auto& e : invokes_)
        if (e.owner.get() == owner && e.name == name) e.dead = true;
}

void World::cancelAllInvokes(Component* owner) {
    for (auto& e : invokes_)
        if (e.owner.get() == owner) e.dead = true;
}

bool World::isInvoking(const Component* owner, const std::string& name) const {
    for (auto& e : invokes_)
        if (!e.dead && e.owner.get() == owner && e.name == name) return true;
    return false;
}

void World::runInvokes() {
    // Calls added by a callback wait for the next frame even with zero delay, so one that keeps
    // rescheduling itself cannot hold up this one.
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].dead) continue;
        if (!invokes_[i].owner) {
            invokes_[i].dead = true;
            continue;
        }
        // The margin absorbs rounding in the summed frame times: a call due at 1.0 runs at
        // 0.9999995 rather than a frame late.
        if (time_ + 1e-6 < invokes_[i].due) continue;
        // Marked before the call, so the callback can schedule itself again under the same name
        // without the new entry being mistaken for this one.
        invokes_[i].dead = true;
        auto fn = std::move(invokes_[i].fn);  // the call may add invokes and move the vector
        std::string name = invokes_[i].name;
        Component* owner = invokes_[i].owner.get();
        try {
            fn();
        } catch (const std::exception& ex) {
            Log::error("delayed call " + name + " of " + describe(owner) + " failed: " + ex.what());
        }
    }
    // Erased only after the loop, which depends on the indexes staying put.
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& e) { return e.dead; }), invokes_.end());
}

void World::teardownComponent(Component* c) {
    if (c->destroyed_) return;
    // onDisable comes before onDestroy, and only for a component that was live.
    if (c->live_) componentDeactivated(c);
    stopAllSequences(c);
    // Set before onDestroy, so a nested teardown of the same component returns at once.
    c->destroyed_ = true;
    // A component that was never awoken gets no onDestroy either. An exception is logged and the
    // rest of the teardown carries on.
    if (c->awoken_) {
        try {
            c->onDestroy();
        } catch (const std::exception& ex) {
            Log::error(describe(c) + ": onDestroy failed: " + ex.what());
        }
    }
}

void World::teardown(GameObject* obj) {
    // An object's own components go before its children. Nothing is freed here, so pointers within
    // the subtree still hold during the callbacks.
    for (size_t i = 0; i < obj->components_.size(); ++i) teardownComponent(obj->components_[i].get());
    for (size_t i = 0; i < obj->children_.size(); ++i) teardown(obj->children_[i].get());
    obj->destroyPending_ = true;
}

void World::processDestroys() {
    // Repeats because an onDestroy may queue more; the lists are moved out first so that such
    // additions do not disturb the loops.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& rc : comps) {
            Component* c = rc.get();
            if (!c) continue;
            teardownComponent(c);
            auto& list = c->owner_->components_;
            // Erasing the owning pointer deletes the component, so c must not be used after this.
            list.erase(std::remove_if(list.begin(), list.end(), [&](auto& u) { return u.get() == c; }), list.end());
        }
        auto objs = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& ro : objs)
            if (GameObject* o = ro.get()) destroyImmediate(o);
    }
    // The teardowns above marked the sequences of destroyed components dead; this releases them.
    reapSequences();
}

void World::paint(const FrameRegion& region) {
    region_ = region;
    painted_ = !region.empty();
    // Each rectangle is a whole pass over the layers, so rectangles that overlap paint the same.
    for (const PixelRect& area : region.rects) {
        for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->onPaint(area);
        for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->onPaintOverlay(area);
    }
    // Called once after all the rectangles, even when there were none to paint.
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->onFrameShown();
}

// Paints what changed against the frame on the screen (everything when `full`), and makes the
// recorded frame the one the next compares against.
void World::show(bool full, uint64_t hash) {
    FrameDamage damage;
    if (full) damage.all();
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->collectDamage(damage);
    // Only background motion changed, and it was painted a moment ago: it waits, and the next
    // frame compares against the screen as it is.
    if (damage.onlyAmbient() && !ambientDue(shownTime_)) return;
    paint(damage.resolve());
    // Stored only when something was painted. After the early return above, the hash still differs
    // from the new frame's, so the next frame comes back here.
    shownHash_ = hash;
    shownTime_ = time_;
}

void World::redraw() {
    World* saved = currentWorld;
    currentWorld = this;
    drawing_ = true;
    // Draws the present state again: neither the clock nor any component update runs.
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->onRender();
    FrameHash h;
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->hashFrame(h);
    show(true, h.value());
    drawing_ = false;
    // If no world was current before, this one stays current.
    currentWorld = saved ? saved : this;
}

void World::step(float dt, bool draw) {
    // Restored at the end, so that one world can be stepped from inside another's frame.
    World* saved = currentWorld;
    currentWorld = this;
    inFrame_ = true;
    ++frameCount_;
    deltaTime_ = dt;
    time_ += dt;
    if (!events_.pointer.empty() || !events_.keysDown.empty() || !events_.controls.empty()) touchedTime_ = time_;
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->onInput(dt);
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->onPhysics(dt);
    // Starts come before updates, so each component has had start() before its first update().
    runStarts();
    runUpdates(false);
    runSequences();
    runInvokes();
    // Tweens move things before the late updates, which therefore see where this frame's motion
    // ended.
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->onTweens(dt);
    runUpdates(true);
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->onSkeleton(dt);
    // The resting pace: a frame due sooner than RESTING_FRAME_SECONDS (give or take half a frame)
    // after the last one recorded is left out. What is on the screen stays the frame the next
    // recording compares against, so nothing needs painting whole afterwards.
    rested_ = draw && mayRest_ && resting() && time_ - recordedTime_ + dt * 0.5 < RESTING_FRAME_SECONDS;
    drawing_ = draw && !rested_;
    // After undrawn frames the screen holds an older picture than the last one hashed.
    if (draw && !wasDrawing_) repaint_ = true;
    // Takes draw and not drawing_, so a frame left out by the resting pace does not force a full
    // repaint.
    wasDrawing_ = draw;
    if (drawing_) recordedTime_ = time_;
    // Runs in undrawn steps too; only the hashing and painting below depend on drawing_.
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->onRender();
    {
        size_t n = live_.size();
        for (size_t i = 0; i < n; ++i)
            if (Component* c = live_[i]; c && c->live_) c->onDrawPass();
    }
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->onOverlay();
    // Cleared each step, so a frame that paints nothing does not report the region of an earlier
    // one.
    painted_ = false;
    region_ = {};
    if (drawing_) {
        FrameHash h;
        for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->hashFrame(h);
        // An unchanged hash means the picture is already on the screen, and the painting is
        // skipped.
        if (repaint_ || h.value() != shownHash_) {
            show(repaint_, h.value());
            repaint_ = false;
        }
    }
    drawing_ = false;
    // Comes after drawing, so an object destroyed during the updates is still there for this
    // frame's draw calls.
    processDestroys();
    inFrame_ = false;
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->onEndOfFrame();
    // A second round for whatever the end-of-frame hooks have queued.
    processDestroys();
    if (liveDirty_) {
        // No pass of this step over live_ is running now, so the empty slots can go. The indexes
        // must then be renumbered: in A, null, C the last moves from 2 to 1.
        live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
        for (size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
        liveDirty_ = false;
    }
    currentWorld = saved ? saved : this;
}

}  // namespace eng
