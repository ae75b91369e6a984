// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/ui/UIEvents.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// The input layer must run first in the frame so the UI sees this frame's touches.
UIEvents::UIEvents(World& w) : world_(w) { Input::of(w); }

namespace {

// Disabled or dead components do not count, so the search in handlerAt moves on to the parent.
bool handles(const GameObject* obj) {
    for (auto& c : obj->components())
        if (c->alive() && c->isActiveAndEnabled() && dynamic_cast<UIPointerHandler*>(c.get())) return true;
    return false;
}

bool reachable(const Ref<GameObject>& obj) { return obj && obj->activeInHierarchy(); }

bool drags(const GameObject* obj) {
    for (auto& c : obj->components())
        if (c->alive() && c->isActiveAndEnabled() && dynamic_cast<UIDragHandler*>(c.get())) return true;
    return false;
}

}  // namespace

// Climbs from the top-most graphic to its canvas, so a label inside a button finds the button. If
// nothing on the way handles pointers the answer is null: the graphic still covers what lies
// beneath it.
GameObject* UIEvents::handlerAt(Vec2 screen) const {
    UIGraphic* hit = UiSystem::of(world_).raycast(screen);
    if (!hit) return nullptr;
    Canvas* canvas = Canvas::of(hit->gameObject());
    for (GameObject* o = hit->gameObject(); o; o = o->parent()) {
        if (handles(o)) return o;
        // The canvas object has been tested by now; stopping here keeps an outer canvas from
        // receiving events meant for a nested one.
        if (canvas && o == canvas->gameObject()) break;
    }
    return nullptr;
}

// Found apart from the press handler, so a button inside a scroll view can take the press while
// the view takes the drag. The threshold is scaled to screen pixels, twice DRAG_THRESHOLD at scale
// 2, and is left untouched when nothing is hit.
GameObject* UIEvents::dragHandlerAt(Vec2 screen, float& threshold) const {
    UIGraphic* hit = UiSystem::of(world_).raycast(screen);
    if (!hit) return nullptr;
    Canvas* canvas = Canvas::of(hit->gameObject());
    threshold = DRAG_THRESHOLD * (canvas ? canvas->scaleFactor() : 1.0f);
    for (GameObject* o = hit->gameObject(); o; o = o->parent()) {
        if (drags(o)) return o;
        if (canvas && o == canvas->gameObject()) break;
    }
    return nullptr;
}

// Answers from the positions of the latest process() call; a finger not in it is not over the UI.
bool UIEvents::pointerOverUI(int fingerId) const {
    auto it = positions_.find(fingerId);
    return it != positions_.end() && UiSystem::of(world_).raycast(it->second) != nullptr;
}

void UIEvents::process(const std::vector<Pointer>& pointers) {
    positions_.clear();
    // handle() marks each pointer it meets, so those still unmarked after the loop are the ones
    // that have gone.
    for (auto& [id, s] : states_) s.seen = false;
    for (const Pointer& p : pointers) {
        positions_[p.fingerId] = p.position;
        handle(p);
    }
    // A pointer gone since last frame leaves what it was on: a lifted finger one frame after its
    // end; one that vanished without ending (a lost device) also lets go, without a click.
    for (auto it = states_.begin(); it != states_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        UIPointerEvent e{it->first, it->second.position};
        endDrag(it->second, e);
        release(it->second, nullptr, e, false);
        moveOver(it->second, nullptr, e);
        it = states_.erase(it);
    }
}

void UIEvents::handle(const Pointer& p) {
    PointerState& s = states_[p.fingerId];
    s.seen = true;
    s.position = p.position;
    UIPointerEvent e{p.fingerId, p.position};
    GameObject* target = handlerAt(p.position);
    switch (p.phase) {
        case Pointer::Phase::Began:
            endDrag(s, e);  // a press without a release in between starts afresh
            // The enter comes before the press, so a handler knows the pointer is on it when the
            // down event arrives.
            moveOver(s, target, e);
            press(s, target, e);
            s.pressPosition = p.position;
            // The drag target is fixed at the press and kept when the finger later leaves it.
            s.dragTarget = dragHandlerAt(p.position, s.dragThreshold);
            send(s.dragTarget.get(), &UIDragHandler::onUIPotentialDrag, e);
            break;
        case Pointer::Phase::Held:
            moveOver(s, target, e);
            followDrag(s, e);
            break;
        case Pointer::Phase::Hover:
            moveOver(s, target, e);
            break;
        case Pointer::Phase::Ended:
            moveOver(s, target, e);
            // The last movement is checked before the release: a quick flick that crosses the
            // threshold only now becomes a drag, which clears the press and so prevents a click.
            followDrag(s, e);
            endDrag(s, e);
            release(s, target, e, true);
            break;
        case Pointer::Phase::Canceled:
            endDrag(s, e);
            release(s, target, e, false);
            moveOver(s, nullptr, e);
            break;
    }
}

void UIEvents::press(PointerState& s, GameObject* target, const UIPointerEvent& e) {
    s.pressed = target;
    send(target, &UIPointerHandler::onUIPointerDown, e);
}

// The up event goes to the object that was pressed even if the finger has left it; a click also
// needs the finger to end on that same object. The press is cleared before any handler runs, so it
// is released only once.
void UIEvents::release(PointerState& s, GameObject* target, const UIPointerEvent& e, bool canClick) {
    Ref<GameObject> pressed = s.pressed;
    s.pressed.reset();
    if (!reachable(pressed)) return;
    send(pressed.get(), &UIPointerHandler::onUIPointerUp, e);
    if (canClick && pressed.get() == target) send(target, &UIPointerHandler::onUIPointerClick, e);
}

void UIEvents::followDrag(PointerState& s, const UIPointerEvent& e) {
    // A drag target hidden or destroyed midway drops the drag without an end event.
    if (!reachable(s.dragTarget)) {
        s.dragTarget.reset();
        s.dragging = false;
        return;
    }
    if (!s.dragging) {
        // Measured from the press point, not from the last frame, so slow movement adds up. Once
        // dragging, this test is skipped and moving back to the start does not stop the drag.
        if ((e.position - s.pressPosition).length() < s.dragThreshold) return;
        s.dragging = true;
        // The finger means to scroll, not to press what it started on.
        release(s, nullptr, e, false);
        send(s.dragTarget.get(), &UIDragHandler::onUIBeginDrag, e);
    }
    send(s.dragTarget.get(), &UIDragHandler::onUIDrag, e);
}

// The state is cleared before the event goes out, and the end event is sent only if a begin was,
// so a press that never passed the threshold ends silently.
void UIEvents::endDrag(PointerState& s, const UIPointerEvent& e) {
    Ref<GameObject> target = s.dragTarget;
    bool was = s.dragging;
    s.dragTarget.reset();
    s.dragging = false;
    if (was && reachable(target)) send(target.get(), &UIDragHandler::onUIEndDrag, e);
}

// Staying on the same object sends nothing. Otherwise the old object hears its exit before the new
// one hears its enter, and a null target means an exit alone.
void UIEvents::moveOver(PointerState& s, GameObject* target, const UIPointerEvent& e) {
    if (s.over.get() == target) return;
    Ref<GameObject> previous = s.over;
    s.over = target;
    if (reachable(previous)) send(previous.get(), &UIPointerHandler::onUIPointerExit, e);
    send(target, &UIPointerHandler::onUIPointerEnter, e);
}

template <class Handler>
void UIEvents::send(GameObject* obj, void (Handler::*what)(const UIPointerEvent&), const UIPointerEvent& e) {
    if (!obj || !obj->activeInHierarchy()) return;
    // Handlers may hide or destroy things; the component list is read afresh for each one.
    std::vector<Ref<Component>> receivers;
    // The receivers are gathered before the first call, so a handler that adds or removes
    // components does not disturb this loop. The check before each call then skips those destroyed
    // or disabled by an earlier one.
    for (auto& c : obj->components())
        if (dynamic_cast<Handler*>(c.get())) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (r && r->isActiveAndEnabled()) (dynamic_cast<Handler*>(r.get())->*what)(e);
}

namespace {
UIEvents::Pointer::Phase phaseOf(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return UIEvents::Pointer::Phase::Began;
        case TouchPhase::Ended: return UIEvents::Pointer::Phase::Ended;
        case TouchPhase::Canceled: return UIEvents::Pointer::Phase::Canceled;
        // Whether the finger moved does not matter here, since followDrag compares positions
        // itself.
        default: return UIEvents::Pointer::Phase::Held;
    }
}

UIEvents::Pointer::Phase mousePhase(const Input& in) {
    if (in.uiMouseButtonDown()) return UIEvents::Pointer::Phase::Began;
    if (in.uiMouseButtonUp()) return UIEvents::Pointer::Phase::Ended;
    return in.uiMouseButton() ? UIEvents::Pointer::Phase::Held : UIEvents::Pointer::Phase::Hover;
}
}  // namespace

std::vector<UIEvents::Pointer> UIEvents::framePointers() {
    const Input& in = Input::of(world_);
    std::vector<Pointer> out;
    for (const Touch& t : in.uiTouches()) out.push_back({t.fingerId, t.position, phaseOf(t.phase)});
    // Must come after the touches, because it looks through them for the mouse.
    addMouseHover(out);
    return out;
}

// The mouse over the UI without its button: hover (enter and exit), or, when the mouse is not
// reported as a touch, the whole press.
void UIEvents::addMouseHover(std::vector<Pointer>& out) {
    const Input& in = Input::of(world_);
    Vec2 at = in.mousePosition();
    bool used = in.uiMouseButton() || in.uiMouseButtonDown() || in.uiMouseButtonUp();
    // Once set this stays set. Until the mouse moves or is used it is no pointer at all, so a
    // device without one does not hover over whatever lies at the reported position.
    mouseSeen_ = mouseSeen_ || used || !(at == lastMouse_);
    lastMouse_ = at;
    if (!mouseSeen_) return;
    // A mouse already listed as a touch must not be added again, or process() would handle the
    // same finger id twice in a frame.
    for (const Pointer& p : out)
        if (p.fingerId == Input::MOUSE_FINGER_ID) return;
    Pointer::Phase phase = in.mouseAsTouch ? Pointer::Phase::Hover : mousePhase(in);
    out.push_back({Input::MOUSE_FINGER_ID, at, phase});
}

// The nearest enabled scroll view at or above the hit graphic takes the wheel, so an inner view
// wins over the one around it. Over a point with no graphic the wheel does nothing.
void UIEvents::wheelAt(Vec2 screen, float notches) {
    UIGraphic* hit = UiSystem::of(world_).raycast(screen);
    if (!hit) return;
    Canvas* canvas = Canvas::of(hit->gameObject());
    for (GameObject* o = hit->gameObject(); o; o = o->parent()) {
        auto* view = o->getComponent<UIScrollView>();
        if (view && view->isActiveAndEnabled()) {
            // Turned away from the user, the wheel shows what lies above: the content moves down.
            view->scrollBy({0, -notches * WHEEL_STEP});
            return;
        }
        if (canvas && o == canvas->gameObject()) break;
    }
}

void UIEvents::onInput(float) {
    process(framePointers());
    const float height = world_.platform() ? static_cast<float>(world_.platform()->screenHeight()) : 0;
    // Wheel positions count y from the top while the UI counts from the bottom: on a screen 1080
    // high, y 100 becomes 980.
    for (const WheelEvent& w : world_.frameEvents().wheel) wheelAt({w.x, height - w.y}, w.notches);
}

// Forgets the pointers without sending exit, up or end events. A finger still down starts with a
// fresh state and no press, so lifting it clicks nothing in the next scene.
void UIEvents::onSceneCleared() {
    states_.clear();
    positions_.clear();
}

}  // namespace eng
