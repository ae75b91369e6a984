// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/input/Input.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace eng {

namespace {

using Kind = RawPointerEvent::Kind;

bool isMouseEvent(Kind k) { return k == Kind::MouseDown || k == Kind::MouseMove || k == Kind::MouseUp; }

// Calls a notification on every enabled component of obj; components it destroys or disables
// on the way are skipped.
template <class Call>
void notifyComponents(GameObject* obj, const char* what, Call call) {
    // The components are gathered as Refs before any call, because a callback may add or destroy
    // components and so change the list being walked.
    std::vector<Ref<Component>> targets;
    for (auto& c : obj->components())
        if (c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        if (!ref || !ref->isActiveAndEnabled()) continue;
        // An exception from one component is logged and goes no further, so the remaining
        // components still hear the notification.
        try {
            call(*ref);
        } catch (const std::exception& e) {
            Log::error(std::string(what) + " of " + ref->typeName() + " on " + obj->path() + " failed: " + e.what());
        }
    }
}

}  // namespace

Input::Input(World& world) : world_(world) {}

Touch Input::getTouch(int i) const {
    if (i < 0 || i >= touchCount()) {
        Log::warning("Input::getTouch: no touch " + std::to_string(i) + " (" + std::to_string(touchCount()) +
                     " this frame)");
        return {};
    }
    return touches_[static_cast<size_t>(i)];
}

// At most one mouse pointer exists at a time, so the first match decides. One that began under a
// modal panel gives null unless the caller asks for the UI's view.
const Input::Pointer* Input::mousePointer(bool forUi) const {
    for (auto& p : pointers_)
        if (p.isMouse) return forUi || !p.uiOnly ? &p : nullptr;
    return nullptr;
}

bool Input::uiMouseButtonDown() const {
    const Pointer* m = mousePointer(true);
    return m && m->beganThisFrame;
}

// A click that went down and up within this frame is LiftedEarly, not Ending, so it still counts
// as held here.
bool Input::uiMouseButton() const {
    const Pointer* m = mousePointer(true);
    return m && m->state != Pointer::State::Ending;
}

bool Input::uiMouseButtonUp() const {
    const Pointer* m = mousePointer(true);
    return m && m->state == Pointer::State::Ending;
}

// The mouse queries read the pointers and not the touch list, so they work the same with
// mouseAsTouch off. Any button but 0 gives false.
bool Input::mouseButtonDown(int button) const {
    const Pointer* m = mousePointer();
    return button == 0 && m && m->beganThisFrame;
}

bool Input::mouseButton(int button) const {
    const Pointer* m = mousePointer();
    return button == 0 && m && m->state != Pointer::State::Ending;
}

bool Input::mouseButtonUp(int button) const {
    const Pointer* m = mousePointer();
    return button == 0 && m && m->state == Pointer::State::Ending;
}

void Input::onInput(float) {
    beginFrame();
    // All events are applied before the touches are built, so several moves in one frame merge
    // into one touch at the last position, its delta covering the whole way.
    for (const RawPointerEvent& e : world_.frameEvents().pointer) handle(e);
    buildTouches();
    notifyPointers();
}

// Ending pointers go first, then LiftedEarly ones become Ending. The other way round, a quick tap
// would be erased before its end was shown.
void Input::beginFrame() {
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                   [](const Pointer& p) { return p.state == Pointer::State::Ending; }),
                    pointers_.end());
    for (auto& p : pointers_) {
        if (p.state == Pointer::State::LiftedEarly) p.state = Pointer::State::Ending;
        p.beganThisFrame = false;
        p.previous = p.position;
    }
}

// Flips y from a top-left to a bottom-left origin: on a screen 1080 high, y 100 becomes 980.
// Without a platform the height is taken as 1080.
Vec2 Input::toScreen(float x, float y) const {
    Platform* platform = world_.platform();
    float height = platform ? static_cast<float>(platform->screenHeight()) : 1080.0f;
    return {x, height - y};
}

void Input::handle(const RawPointerEvent& e) {
    bool mouse = isMouseEvent(e.kind);
    Vec2 p = toScreen(e.x, e.y);
    if (mouse) mousePosition_ = p;
    switch (e.kind) {
        case Kind::FingerDown:
        case Kind::MouseDown:
            press(mouse, e.id, p);
            break;
        case Kind::FingerMove:
        case Kind::MouseMove:
            move(mouse, e.id, p);
            break;
        case Kind::FingerUp:
        case Kind::MouseUp:
            release(mouse, e.id, p, false);
            break;
        case Kind::FingerCancel:
            release(mouse, e.id, p, true);
            break;
    }
}

// Only Held pointers match, so a finger that lifts and lands again within one frame gets a new
// pointer while the old one plays out its end. The device id is ignored for the mouse.
Input::Pointer* Input::held(bool isMouse, int64_t deviceId) {
    for (auto& p : pointers_)
        if (p.state == Pointer::State::Held && p.isMouse == isMouse && (isMouse || p.deviceId == deviceId)) return &p;
    return nullptr;
}

// Pointers that are lifting still occupy their ids. With 0 and 2 taken the result is 1; 10 is
// passed over even when no mouse button is down.
int Input::lowestFreeFingerId() const {
    for (int id = 0;; ++id) {
        if (id == MOUSE_FINGER_ID) continue;
        bool used =
            std::any_of(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.fingerId == id; });
        if (!used) return id;
    }
}

void Input::press(bool isMouse, int64_t deviceId, Vec2 p) {
    if (Pointer* existing = held(isMouse, deviceId)) {
        existing->position = p;  // a second down without an up: the device lost an event
        return;
    }
    if (isMouse) dropMousePointer();
    Pointer ptr;
    ptr.isMouse = isMouse;
    ptr.deviceId = deviceId;
    ptr.fingerId = isMouse ? MOUSE_FINGER_ID : lowestFreeFingerId();
    ptr.position = ptr.previous = p;
    // Decided once at the press, so closing the panel mid-touch does not hand the touch to the
    // game.
    ptr.uiOnly = modalOpen();
    pointers_.push_back(ptr);
}

// A second click within one frame: the first one's end is not shown, but its object still hears
// the release so nothing stays pressed.
void Input::dropMousePointer() {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [](const Pointer& q) { return q.isMouse; });
    if (it == pointers_.end()) return;
    // Copied out because the erase destroys the pointer that holds it. It is null if the press
    // came earlier in this same frame, as notifyPointers has not run for it yet; then there is no
    // release to tell.
    Ref<GameObject> pressed = it->pressed;
    pointers_.erase(it);
    if (GameObject* obj = pressed.get()) notifyComponents(obj, "onPointerUp", [](Component& c) { c.onPointerUp(); });
}

void Input::move(bool isMouse, int64_t deviceId, Vec2 p) {
    if (Pointer* ptr = held(isMouse, deviceId)) ptr->position = p;
}

// A finger down and up in frame 5 becomes LiftedEarly and shows Began; beginFrame makes it Ending
// in frame 6, and frame 7 forgets it. A release with no held pointer is ignored.
void Input::release(bool isMouse, int64_t deviceId, Vec2 p, bool canceled) {
    Pointer* ptr = held(isMouse, deviceId);
    if (!ptr) return;
    ptr->position = p;
    ptr->canceled = canceled;
    ptr->state = ptr->beganThisFrame ? Pointer::State::LiftedEarly : Pointer::State::Ending;
}

void Input::buildTouches() {
    touches_.clear();
    uiTouches_.clear();
    for (const Pointer& p : pointers_) {
        if (p.isMouse && !mouseAsTouch) continue;
        Touch t;
        t.fingerId = p.fingerId;
        t.position = p.position;
        t.deltaPosition = p.beganThisFrame ? Vec2{} : p.position - p.previous;
        // Tested first, so a LiftedEarly pointer shows Began and keeps its canceled flag for the
        // next frame.
        if (p.beganThisFrame)
            t.phase = TouchPhase::Began;
        else if (p.state == Pointer::State::Ending)
            t.phase = p.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        else
            t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        uiTouches_.push_back(t);
        if (!p.uiOnly) touches_.push_back(t);
    }
    // Pointers are stored in press order; sorting makes the touch order follow the finger ids,
    // even when a low id was reused by a later press.
    auto byFinger = [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; };
    std::sort(touches_.begin(), touches_.end(), byFinger);
    std::sort(uiTouches_.begin(), uiTouches_.end(), byFinger);
}

GameObject* Input::objectUnder(Vec2 screen) const {
    Physics2D* physics = world_.findService<Physics2D>();
    Camera* camera = Camera::main();
    if (!physics || !camera) return nullptr;
    Vec3 w = camera->screenToWorldPoint({screen.x, screen.y, 0});
    Collider2D* hit = physics->overlapPoint(w.xy());
    return hit ? hit->gameObject() : nullptr;
}

void Input::notifyPointers() {
    // Presses first, then releases, each in the order the pointers went down.
    for (Pointer& p : pointers_) {
        if (!p.beganThisFrame || p.uiOnly) continue;
        GameObject* obj = objectUnder(p.position);
        // Stored before the callbacks run, and the release goes to this object without a new look
        // under the finger.
        p.pressed = obj;
        if (obj) notifyComponents(obj, "onPointerDown", [](Component& c) { c.onPointerDown(); });
    }
    for (Pointer& p : pointers_) {
        // LiftedEarly pointers wait for the next frame, so a quick tap gets its down and up in
        // separate frames. Pointers that began under a modal panel have no pressed object and
        // notify nobody.
        if (p.state != Pointer::State::Ending) continue;
        if (GameObject* obj = p.pressed.get()) {
            p.pressed.reset();
            notifyComponents(obj, "onPointerUp", [](Component& c) { c.onPointerUp(); });
        }
    }
}

}  // namespace eng
