// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameDamage.h"
#include "engine/core/FrameEvents.h"
#include "engine/core/FrameHash.h"
#include "engine/core/GameObject.h"

namespace eng {

class Platform;
class World;

// An engine subsystem living in the world (physics, tweens, rendering...). Each phase hook is
// called once per frame in the order of the frame.
//
// Drawing comes in steps. onRender records what the service would draw (nothing touches the
// screen) and hashFrame adds that record to the frame's hash. Only when the hash differs from the
// frame on the screen does collectDamage say which pixels changed against that frame (or that all
// did); then, for each rectangle of the changed region, every service's onPaint and then every
// service's onPaintOverlay paint what meets the rectangle, clipped to it, and onFrameShown tells
// each service that its record is now the frame on the screen. A frame that changes nothing costs
// the recording and no drawing at all; one that changes a little paints that little.
class WorldService {
public:
    virtual ~WorldService() = default;
    virtual void onInput(float /*dt*/) {}
    virtual void onPhysics(float /*dt*/) {}
    virtual void onTweens(float /*dt*/) {}
    virtual void onSkeleton(float /*dt*/) {}
    virtual void onRender() {}
    virtual void onOverlay() {}
    virtual void hashFrame(FrameHash& /*h*/) {}
    virtual void collectDamage(FrameDamage& /*d*/) {}
    virtual void onPaint(const PixelRect& /*area*/) {}
    virtual void onPaintOverlay(const PixelRect& /*area*/) {}
    virtual void onFrameShown() {}
    virtual void onEndOfFrame() {}
    virtual void onSceneCleared() {}
};

// Owns the scene graph and runs one frame in the engine's fixed order:
// input, physics, start, update, sequences and delayed calls, tweens, lateUpdate, skeletons,
// rendering (recorded), immediate-mode drawing passes, painting (only when the frame differs from
// the one on the screen), deferred destroys.
class World {
public:
    explicit World(Platform* platform = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull();

    // The device the world runs on, for the layers above the platform; the world itself only
    // carries it.
    Platform* platform() const { return platform_; }
    void setPlatform(Platform* p) { platform_ = p; }
    // What the platform reported for the frame being run; the input service reads it.
    PlatformEvents& frameEvents() { return events_; }

    // Objects.
    GameObject* createObject(const std::string& name, GameObject* parent = nullptr);
    void destroy(GameObject* obj);
    void destroy(Component* c);
    void destroyImmediate(GameObject* obj);
    void dontDestroyOnLoad(GameObject* obj);
    bool isPersistent(const GameObject* obj) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Active object by name, or by path from a root ("Game/Rack").
    GameObject* find(const std::string& nameOrPath) const;
    // Any object, active or not, by path from a root or by name depth-first.
    GameObject* findAny(const std::string& nameOrPath) const;
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_) r->getComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        auto all = findObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    size_t objectCount() const;
    // The sequences and delayed calls waiting to run on.
    size_t sequenceCount() const;
    size_t invokeCount() const;

    // Destroys every root not marked to survive scene loads, at once.
    void clearScene();

    // While building a subtree (scene load, template copy) no lifecycle call is made; ending
    // the batch wakes the subtree up in tree order.
    void beginBatch() { ++batch_; }
    void endBatch(GameObject* subtreeRoot);
    bool inBatch() const { return batch_ > 0; }
    // Runs the creation steps of every component in a subtree that has not had them.
    void wakeTree(GameObject* subtreeRoot) { wake(subtreeRoot); }
    bool inFrame() const { return inFrame_; }

    // Time.
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    long frameCount() const { return frameCount_; }

    // One frame of the given duration; `draw` when the device shows frames (a window, or a
    // headless run that draws into an image), else the frame is neither recorded nor drawn.
    void step(float dt, bool draw = false);
    // Whether the frame being run, or the redraw, records what it would draw.
    bool drawingFrame() const { return drawing_; }
    // Whether the last frame was drawn: it showed something the frame before did not.
    bool painted() const { return painted_; }
    // What the last frame painted: the whole screen or some rectangles; empty when nothing.
    const FrameRegion& paintedRegion() const { return region_; }
    // The next frame is drawn whatever it holds (the window was uncovered, resized, or pictures
    // that were being prepared have arrived).
    void invalidate() { repaint_ = true; }
    // A frame whose only changes are background motion (Renderable::ambient) is painted at most
    // this often; any other change paints at once, the waiting motion with it.
    static constexpr double AMBIENT_FRAME_SECONDS = 1.0 / 15.0;
    // Whether background motion last shown at game time `since` may step on in this frame (a frame
    // that ends the wait by a rounding of the frame times counts as the wait's end).
    bool ambientDue(double since) const { return time_ - since > AMBIENT_FRAME_SECONDS - 1e-4; }
    // Once nobody has touched the game (a pointer, a finger or a key) for RESTING_AFTER_SECONDS,
    // a target that keeps its frame shows at most one frame every RESTING_FRAME_SECONDS: every
    // update still runs each frame, so game time, tweens, physics and sounds are the same; only
    // the frames in between are neither recorded nor painted, and the screen keeps the last one
    // shown. The frame that handles the next touch is recorded and painted at once.
    static constexpr double RESTING_AFTER_SECONDS = 3.0;
    static constexpr double RESTING_FRAME_SECONDS = 1.0 / 30.0;
    // Whether the frames may rest (Platform::mayRest); the engine sets it before each frame.
    void setMayRest(bool on) { mayRest_ = on; }
    // Whether the last frame was left out at the resting pace.
    bool rested() const { return rested_; }
    // Whether nobody has touched the game for RESTING_AFTER_SECONDS of game time.
    bool resting() const { return time_ - touchedTime_ > RESTING_AFTER_SECONDS - 1e-6; }
    // Records and draws the whole of the current state now, outside the frame (a screenshot); the
    // full-screen pictures are those of the last frame.
    void redraw();

    // Services. The program registers them once at start, in the order their phases run
    // within the frame (app/Services.cpp); asking for one that was not registered is a
    // programming error and throws, rather than making it out of the frame's order.
    template <class S, class... Args>
    S& addService(Args&&... args) {
        if (services_.count(typeid(S))) throw std::logic_error(std::string("service registered twice: ") + typeid(S).name());
        auto s = std::make_unique<S>(*this, std::forward<Args>(args)...);
        S& ref = *s;
        serviceOrder_.push_back(s.get());
        services_.emplace(typeid(S), std::move(s));
        return ref;
    }
    template <class S>
    S& service() const {
        if (S* s = findService<S>()) return *s;
        throw std::logic_error(std::string("service not registered: ") + typeid(S).name());
    }
    template <class S>
    S* findService() const {
        auto it = services_.find(typeid(S));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // Used by Component and GameObject.
    void componentAttached(Component* c);
    void componentActivated(Component* c);
    void componentDeactivated(Component* c);
    void startSequence(Component* owner, const std::string& name, Sequence seq);
    void stopSequence(Component* owner, const std::string& name);
    void stopAllSequences(Component* owner);
    bool isSequenceRunning(const Component* owner, const std::string& name) const;
    void invoke(Component* owner, const std::string& name, float delay, std::function<void()> fn);
    void cancelInvoke(Component* owner, const std::string& name);
    void cancelAllInvokes(Component* owner);
    bool isInvoking(const Component* owner, const std::string& name) const;
    void adoptRoot(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> releaseRoot(GameObject* obj);

    void processDestroys();

private:
    struct SeqEntry {
        Ref<Component> owner;
        std::string name;
        Sequence::Handle handle;
        bool dead = false;
    };
    struct InvokeEntry {
        Ref<Component> owner;
        std::string name;
        double due;
        std::function<void()> fn;
        bool dead = false;
    };

    void runStarts();
    void runUpdates(bool late);
    void runSequences();
    void runInvokes();
    void reapSequences();
    void teardown(GameObject* obj);
    void teardownComponent(Component* c);
    void wake(GameObject* obj);
    void paint(const FrameRegion& region);
    void show(bool full, uint64_t hash);

    Platform* platform_;
    World* previous_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<GameObject*> persistent_;
    std::vector<Component*> live_;
    bool liveDirty_ = false;
    std::vector<Ref<GameObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    std::vector<std::unique_ptr<SeqEntry>> sequences_;
    int sequenceDepth_ = 0;
    std::vector<InvokeEntry> invokes_;
    std::unordered_map<std::type_index, std::unique_ptr<WorldService>> services_;
    std::vector<WorldService*> serviceOrder_;
    PlatformEvents events_;
    int batch_ = 0;
    bool inFrame_ = false;
    double time_ = 0;
    float deltaTime_ = 0;
    long frameCount_ = 0;
    bool painted_ = false;
    bool drawing_ = false;
    bool wasDrawing_ = false;
    bool repaint_ = true;
    uint64_t shownHash_ = 0;
    double shownTime_ = -1e9;  // game time of the last frame painted
    bool mayRest_ = false;
    bool rested_ = false;
    double touchedTime_ = 0;      // game time of the last frame with input
    double recordedTime_ = -1e9;  // game time of the last frame recorded
    FrameRegion region_;
};

}  // namespace eng
