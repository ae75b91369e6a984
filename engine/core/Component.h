// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"

namespace eng {

class Collider2D;
class World;

// Behaviour attached to a GameObject. The world calls the lifecycle steps in this order:
// awake (created), onEnable, start (before the first update), update, lateUpdate,
// onDisable, onDestroy.
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    // The registered type name (scene files, logs); set by the registry or the subclass.
    virtual const char* typeName() const { return "Component"; }

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const { return owner_->transform(); }
    World* world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, created and on an object active in the hierarchy: it gets per-frame calls.
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* getComponent() const { return owner_->getComponent<T>(); }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Notifications.
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onDrawPass() {}  // immediate-mode drawing, after the cameras
    // Whether this component wants per-frame calls; components that only hold data say no.
    virtual bool wantsUpdate() const { return true; }

    // Timed sequences, named so they can be stopped; ended when the object is deactivated.
    void startSequence(const std::string& name, Sequence seq);
    template <class T, class... A, class... Args>
    void startSequence(const std::string& name, Sequence (T::*m)(A...), Args&&... args) {
        startSequence(name, (static_cast<T*>(this)->*m)(std::forward<Args>(args)...));
    }
    void stopSequence(const std::string& name);
    void stopAllSequences();
    bool isSequenceRunning(const std::string& name) const;

    // Named delayed calls; cancelled by name only.
    void invoke(const std::string& name, float delay, std::function<void()> fn);
    template <class T>
    void invoke(const std::string& name, float delay, void (T::*m)()) {
        T* self = static_cast<T*>(this);
        invoke(name, delay, [self, m] { (self->*m)(); });
    }
    void cancelInvoke(const std::string& name);
    void cancelAllInvokes();
    bool isInvoking(const std::string& name) const;

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyed_ = false;
    size_t liveIndex_ = 0;
};

}  // namespace eng
