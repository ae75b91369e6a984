// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/focus/Focus.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/focus/Focusable.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/UiPainter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIModal.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UiSystem.h"

namespace eng {

using Control = ControlPress::Control;
using Kind = RawPointerEvent::Kind;

namespace {

// What the nearest declarations say of an object.
struct Declared {
    bool skip = false;
    bool drag = false;
    int order = Focusable::LAST_ORDER;
    std::vector<Ref<GameObject>> dropPlaces;
    std::vector<Ref<GameObject>> dropPlacesUnder;
};

Declared declared(GameObject* o) {
    Declared d;
    bool nearest = true, ordered = false;
    for (GameObject* p = o; p && (nearest || !ordered); p = p->parent()) {
        auto* f = p->getComponent<Focusable>();
        if (!f) continue;
        if (nearest) {
            d.skip = f->skip;
            d.drag = f->drag;
            d.dropPlaces = f->dropPlaces;
            d.dropPlacesUnder = f->dropPlacesUnder;
            nearest = false;
        }
        if (!ordered && f->order >= 0) {
            d.order = f->order;
            ordered = true;
        }
    }
    return d;
}

bool under(GameObject* o, GameObject* root) {
    for (GameObject* p = o; p; p = p->parent())
        if (p == root) return true;
    return false;
}

Vec2 centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Reading order within each group: rows from the top (a row holds what lies level with its first,
// highest target), each from the left.
void readingOrder(std::vector<Focus::Target>& ts) {
    std::stable_sort(ts.begin(), ts.end(), [](const Focus::Target& a, const Focus::Target& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.press.y > b.press.y;
    });
    int row = -1;
    size_t rowStart = 0;
    for (size_t i = 0; i < ts.size(); ++i) {
        const Focus::Target& first = ts[rowStart];
        bool level = i > rowStart && ts[i].order == first.order && ts[i].press.y >= first.screen.y &&
                     ts[i].press.y <= first.screen.y + first.screen.h;
        if (!level) {
            rowStart = i;
            ++row;
        }
        ts[i].row = row;
    }
    std::stable_sort(ts.begin(), ts.end(), [](const Focus::Target& a, const Focus::Target& b) {
        if (a.row != b.row) return a.row < b.row;
        return a.press.x < b.press.x;
    });
}

void visitActive(GameObject* o, const std::function<bool(GameObject*)>& f) {
    if (!o->activeInHierarchy() || o->destroyPending()) return;
    if (!f(o)) return;
    for (auto& c : o->children()) visitActive(c.get(), f);
}

// The top-most modal panel up now: of the highest canvas, the last in the hierarchy.
GameObject* topModal(World& world) {
    GameObject* top = nullptr;
    int topOrder = 0;
    for (auto& r : world.roots())
        visitActive(r.get(), [&](GameObject* o) {
            auto* m = o->getComponent<UIModal>();
            if (m && m->isActiveAndEnabled()) {
                auto* rt = o->getComponent<RectTransform>();
                Canvas* c = rt ? rt->canvas() : nullptr;
                int order = c ? c->sortingOrder : 0;
                if (!top || order >= topOrder) {
                    top = o;
                    topOrder = order;
                }
            }
            return true;
        });
    return top;
}

// Where an object lies on the screen: its collider, else what it draws (itself and below).
std::optional<Rect> screenRectOf(GameObject* o, Camera* cam) {
    if (auto* rt = o->getComponent<RectTransform>()) return rt->screenRect();
    if (!cam) return std::nullopt;
    if (auto* box = o->getComponent<BoxCollider2D>(); box && box->isActiveAndEnabled())
        return cam->worldToScreenRect(box->worldBounds());
    std::vector<Renderable*> drawn;
    o->getComponentsInChildren<Renderable>(drawn);
    std::optional<Rect> world;
    for (Renderable* r : drawn) {
        if (!r->isActiveAndEnabled()) continue;
        if (auto b = r->worldBounds()) world = world ? world->unite(*b) : *b;
    }
    if (!world) return std::nullopt;
    return cam->worldToScreenRect(*world);
}

}  // namespace

Focus::Focus(World& world) : world_(world) {}

void Focus::readSetting() {
    if (settingRead_) return;
    settingRead_ = true;
    Platform* p = world_.platform();
    if (!p) return;
    int s = p->settings().get(SWITCH_SETTING, switchSeconds_);
    if (s < 0 || s > MAX_SWITCH_SECONDS) {
        Log::warning(std::string("settings: ") + SWITCH_SETTING + " is " + std::to_string(s) + ", not 0 to " +
                     std::to_string(MAX_SWITCH_SECONDS) + "; switch play stays off");
        s = 0;
    }
    if (switchSeconds_ == 0) switchSeconds_ = s;
}

void Focus::setSwitchSeconds(int seconds, bool keep) {
    readSetting();
    switchSeconds_ = std::clamp(seconds, 0, MAX_SWITCH_SECONDS);
    stepTime_ = 0;
    if (switchSeconds_ > 0) shown_ = true;
    // A drag the switch began cannot be finished by touch (a touch leaves a held finger alone):
    // what the ring holds goes back.
    else putBack();
    if (keep)
        if (Platform* p = world_.platform()) p->settings().set(SWITCH_SETTING, switchSeconds_);
}

Focus::Play Focus::play() const {
    if (switchSeconds_ > 0) return Play::Switch;
    return shown_ ? Play::Keys : Play::Touch;
}

GameObject* Focus::focused() const { return shown_ ? focused_.get() : nullptr; }

float Focus::stepGone() const {
    if (switchSeconds_ <= 0) return 0;
    return std::clamp(stepTime_ / static_cast<float>(switchSeconds_), 0.0f, 1.0f);
}

void Focus::onSceneCleared() {
    targets_.clear();
    firstGroup_.clear();
    focused_.reset();
    held_.reset();
    holding_ = false;
    scheduled_.clear();
    // A finger of the ring left down would stay held for good: the next scene sees it taken back.
    if (fingerDown_) schedule(0, Kind::FingerCancel, fingerAt_);
}

std::vector<Focus::Target> Focus::collect() const {
    std::vector<Target> out;
    Camera* cam = Camera::main();
    Platform* pf = world_.platform();
    if (!pf) return out;
    Rect screen{0, 0, static_cast<float>(pf->screenWidth()), static_cast<float>(pf->screenHeight())};
    UiSystem* ui = world_.findService<UiSystem>();
    Physics2D* physics = world_.findService<Physics2D>();
    GameObject* modal = topModal(world_);
    for (auto& root : world_.roots())
        visitActive(root.get(), [&](GameObject* o) {
            Declared d = declared(o);
            if (d.skip) return false;
            auto add = [&](Rect r, Vec2 press) {
                Target t;
                t.object = o;
                t.screen = r;
                t.press = press;
                t.drag = d.drag;
                t.order = d.order;
                out.push_back(std::move(t));
            };
            auto* button = o->getComponent<UIButton>();
            auto* rt = o->getComponent<RectTransform>();
            if (button && rt && button->isActiveAndEnabled() && button->interactable && (!modal || under(o, modal))) {
                Rect r = rt->screenRect();
                Vec2 c = centre(r);
                UIGraphic* top = ui ? ui->raycast(c) : nullptr;
                if (screen.contains(c) && top && under(top->gameObject(), o)) add(r, c);
                return true;
            }
            auto* box = o->getComponent<BoxCollider2D>();
            if (modal || !box || !box->isActiveAndEnabled() || !cam || !physics) return true;
            Vec2 at = o->transform()->transformPoint({box->offset.x, box->offset.y, 0}).xy();
            Vec2 press = cam->worldToScreenPoint({at.x, at.y, 0}).xy();
            if (!cam->pixelRect().contains(press)) return true;
            if (physics->raycast(at, {0, 0}, 0).collider != box) return true;
            add(cam->worldToScreenRect(box->worldBounds()), press);
            return true;
        });
    readingOrder(out);
    return out;
}

std::vector<Focus::Target> Focus::dropTargets() const {
    std::vector<Target> out;
    GameObject* h = held_.get();
    if (!h) return out;
    Camera* cam = Camera::main();
    auto add = [&](GameObject* o) {
        if (!o->activeInHierarchy() || o->destroyPending() || o == h) return;
        auto r = screenRectOf(o, cam);
        if (!r) return;
        Target t;
        t.object = o;
        t.screen = *r;
        t.press = centre(*r);
        out.push_back(std::move(t));
    };
    Declared d = declared(h);
    for (auto& place : d.dropPlaces)
        if (place) add(place.get());
    // Of the objects that come and go, one on its way (an article riding in or jumping into the
    // bag) is no place to go yet.
    Tweens* tweens = world_.findService<Tweens>();
    for (auto& parent : d.dropPlacesUnder)
        if (parent && parent->activeInHierarchy())
            for (auto& c : parent->children())
                if (!tweens || !tweens->isTweening(c.get())) add(c.get());
    readingOrder(out);
    return out;
}

std::vector<Control> Focus::takePresses(PlatformEvents& ev, bool& touched) {
    std::vector<Control> presses;
    for (const ControlPress& c : ev.controls) {
        // In switch play any controller button is the switch.
        bool anyButton = switchSeconds_ > 0 && c.device == ControlPress::Device::Pad &&
                         (c.control == Control::Other || c.control == Control::Back);
        presses.push_back(anyButton ? Control::Act : c.control);
    }
    touched = false;
    if (switchSeconds_ > 0) {
        // The mouse is the switch: a click anywhere acts and touches nothing.
        std::erase_if(ev.pointer, [&](const RawPointerEvent& e) {
            bool mouse = e.kind == Kind::MouseDown || e.kind == Kind::MouseMove || e.kind == Kind::MouseUp;
            if (e.kind == Kind::MouseDown) presses.push_back(Control::Act);
            return mouse;
        });
    }
    for (const RawPointerEvent& e : ev.pointer)
        if (e.kind == Kind::FingerDown || e.kind == Kind::MouseDown) touched = true;
    return presses;
}

void Focus::onInput(float dt) {
    readSetting();
    if (!drawing_) {
        if (UiSystem* ui = world_.findService<UiSystem>()) {
            ui->setTopLayer([this](UiPainter& p) { draw(p); });
            drawing_ = true;
        }
    }
    PlatformEvents& ev = world_.frameEvents();
    bool touched = false;
    std::vector<Control> presses = takePresses(ev, touched);
    if (switchSeconds_ > 0) shown_ = true;
    else if (touched && holding_) {
        // A finger takes over from the keys: what the ring held goes back, so the touch plays
        // (a held finger of the ring would keep the minigame's own finger from it).
        putBack();
        shown_ = false;
    } else if (touched && scheduled_.empty()) {
        shown_ = false;
    }
    if (!shown_ && !presses.empty()) {
        // The first press only shows the ring.
        shown_ = true;
        presses.clear();
        stepTime_ = 0;
    }
    if (shown_) {
        refresh();
        for (Control c : presses) press(c);
        if (switchSeconds_ > 0 && !busy()) {
            stepTime_ += dt;
            if (stepTime_ + 1e-4f >= static_cast<float>(switchSeconds_)) step(1);
        }
    }
    emit(ev);
    if (Platform* p = world_.platform()) p->setEscapeTaken(holding_);
}

void Focus::refresh() {
    // What the ring held went away (the minigame was left): the finger is taken back.
    GameObject* h = held_.get();
    if (holding_ && (!h || !h->activeInHierarchy() || h->destroyPending())) putBack();
    targets_ = walkable();
    if (targets_.empty()) {
        focused_.reset();
        return;
    }
    // Until someone moves it, the ring stays on the first of the new screen as it fills.
    if (!holding_ && firstGroupChanged()) onFirst_ = true;
    placeRing();
}

std::vector<Focus::Target> Focus::walkable() const {
    if (!holding_) return collect();
    Declared held = declared(held_.get());
    if (held.dropPlaces.empty() && held.dropPlacesUnder.empty()) {
        // Nowhere declared to go: anywhere the ring can be.
        std::vector<Target> all = collect();
        std::erase_if(all, [&](const Target& t) { return t.object.get() == held_.get(); });
        return all;
    }
    std::vector<Target> places = dropTargets();
    if (places.empty()) {
        // None of its places there (the next article still riding in, or none left): the ring
        // shows where it came from, so one press can always let it go.
        Target home;
        home.object = held_;
        home.screen = pickedRect_;
        home.press = pickedAt_;
        places.push_back(std::move(home));
    }
    return places;
}

// Whether the first group holds none of what it held at the last look (the next minigame came).
bool Focus::firstGroupChanged() {
    std::vector<Ref<GameObject>> first;
    for (const Target& t : targets_)
        if (t.order == targets_.front().order) first.push_back(t.object);
    const bool changed = std::none_of(first.begin(), first.end(), [&](const Ref<GameObject>& o) {
        return std::any_of(firstGroup_.begin(), firstGroup_.end(),
                           [&](const Ref<GameObject>& w) { return w.get() == o.get(); });
    });
    firstGroup_ = std::move(first);
    return changed;
}

void Focus::placeRing() {
    if (onFirst_ && !holding_ && !busy()) {
        refocusNear_.reset();
        focusOn(0);
        return;
    }
    if (refocusNear_ && !busy()) {
        Vec2 near = *refocusNear_;
        refocusNear_.reset();
        auto best = std::min_element(targets_.begin(), targets_.end(), [&](const Target& a, const Target& b) {
            return distance(a.press, near) < distance(b.press, near);
        });
        focusOn(static_cast<size_t>(best - targets_.begin()));
        return;
    }
    for (size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].object.get() == focused_.get()) {
            // A place that moves is followed by the finger.
            const bool moved = distance(targets_[i].press, ringAt_) > 1.0f;
            ringAt_ = targets_[i].press;
            if (holding_ && moved) glideTo(ringAt_);
            return;
        }
    // What the ring is on cannot be touched for now (a toy rising): the ring waits for it, and a
    // move goes on from where it was. Gone: the first of all.
    GameObject* was = focused_.get();
    if (was && was->activeInHierarchy() && !was->destroyPending()) return;
    focusOn(0);
}

size_t Focus::current() const {
    for (size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].object.get() == focused_.get()) return i;
    size_t best = 0;
    for (size_t i = 1; i < targets_.size(); ++i)
        if (distance(targets_[i].press, ringAt_) < distance(targets_[best].press, ringAt_)) best = i;
    return best;
}

void Focus::focusOn(size_t index) {
    if (index >= targets_.size()) return;
    const bool moved = focused_.get() != targets_[index].object.get();
    focused_ = targets_[index].object;
    ringAt_ = targets_[index].press;
    if (moved) stepTime_ = 0;
    if (holding_ && moved) glideTo(ringAt_);
}

void Focus::press(Control c) {
    onFirst_ = false;
    switch (c) {
        case Control::Next:
        case Control::Right: step(1); break;
        case Control::Previous:
        case Control::Left: step(-1); break;
        case Control::Down:
            if (!swipeScrollView(1)) stepRow(1);
            break;
        case Control::Up:
            if (!swipeScrollView(-1)) stepRow(-1);
            break;
        case Control::Act: act(); break;
        case Control::Back: putBack(); break;
        case Control::Other: break;
    }
}

void Focus::step(int by) {
    stepTime_ = 0;
    onFirst_ = false;
    if (targets_.empty()) return;
    const auto n = static_cast<long>(targets_.size());
    long i = static_cast<long>(current());
    if (targets_[static_cast<size_t>(i)].object.get() != focused_.get()) by = by > 0 ? by - 1 : by;
    focusOn(static_cast<size_t>(((i + by) % n + n) % n));
}

void Focus::stepRow(int by) {
    if (targets_.empty()) return;
    const Target& at = targets_[current()];
    const int rows = targets_.back().row + 1;
    const int row = ((at.row + by) % rows + rows) % rows;
    size_t best = targets_.size();
    for (size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].row == row &&
            (best == targets_.size() || std::fabs(targets_[i].press.x - at.press.x) < std::fabs(targets_[best].press.x - at.press.x)))
            best = i;
    focusOn(best);
    stepTime_ = 0;
}

bool Focus::busy() const { return !scheduled_.empty(); }

void Focus::act() {
    stepTime_ = 0;
    if (holding_) {
        // Let go where the ring is, once the finger has got there and rested a moment (what
        // happens on arrival, a scan, runs in the physics steps, which not every frame has).
        const int there = scheduled_.empty() ? 0 : static_cast<int>(scheduled_.back().frame - world_.frameCount());
        schedule(there + DROP_FRAMES, Kind::FingerUp, ringAt_);
        holding_ = false;
        refocusNear_ = pickedAt_;
        return;
    }
    if (busy() || targets_.empty() || !focused_.get()) return;
    const Target& t = targets_[current()];
    if (t.object.get() != focused_.get()) return;  // it cannot be touched just now
    schedule(0, Kind::FingerDown, t.press);
    if (!t.drag) {
        schedule(TAP_FRAMES, Kind::FingerUp, t.press);
        return;
    }
    holding_ = true;
    held_ = t.object;
    pickedAt_ = t.press;
    pickedRect_ = t.screen;
    focused_.reset();  // on to the first place it may go
    refresh();
}

void Focus::putBack() {
    if (!holding_) return;
    scheduled_.clear();
    schedule(0, Kind::FingerCancel, fingerAt_);
    holding_ = false;
    focused_ = held_;
    refocusNear_ = pickedAt_;
    stepTime_ = 0;
}

bool Focus::swipeScrollView(int direction) {
    GameObject* modal = topModal(world_);
    if (!modal || holding_ || busy()) return false;
    std::vector<UIScrollView*> views;
    modal->getComponentsInChildren<UIScrollView>(views);
    if (views.empty() || !views.front()->viewRect()) return false;
    Rect r = views.front()->viewRect()->screenRect();
    Vec2 from = centre(r);
    // Down shows what lies further down: the finger pushes the text up.
    Vec2 to = {from.x, from.y + static_cast<float>(direction) * r.h * 0.4f};
    constexpr int MOVES = 8, STILL = 4;
    schedule(0, Kind::FingerDown, from);
    for (int i = 1; i <= MOVES; ++i) schedule(i, Kind::FingerMove, from + (to - from) * (static_cast<float>(i) / MOVES));
    schedule(MOVES + STILL, Kind::FingerUp, to);
    return true;
}

void Focus::schedule(int framesFromNow, Kind kind, Vec2 screen) {
    // Raw events are in pixels with the origin at the top-left.
    Platform* pf = world_.platform();
    float height = pf ? static_cast<float>(pf->screenHeight()) : 0;
    RawPointerEvent e{kind, FINGER_ID, screen.x, height - screen.y};
    scheduled_.push_back({world_.frameCount() + std::max(0, framesFromNow), e});
}

void Focus::glideTo(Vec2 screen) {
    // A glide replaces the one under way, from where the finger is.
    std::erase_if(scheduled_, [](const Scheduled& s) { return s.event.kind == Kind::FingerMove; });
    Vec2 from = fingerAt_;
    for (int i = 1; i <= GLIDE_FRAMES; ++i)
        schedule(i, Kind::FingerMove, from + (screen - from) * (static_cast<float>(i) / GLIDE_FRAMES));
}

void Focus::emit(PlatformEvents& ev) {
    Platform* pf = world_.platform();
    float height = pf ? static_cast<float>(pf->screenHeight()) : 0;
    while (!scheduled_.empty() && scheduled_.front().frame <= world_.frameCount()) {
        const RawPointerEvent& e = scheduled_.front().event;
        ev.pointer.push_back(e);
        fingerAt_ = {e.x, height - e.y};
        if (e.kind == Kind::FingerDown) fingerDown_ = true;
        if (e.kind == Kind::FingerUp || e.kind == Kind::FingerCancel) fingerDown_ = false;
        scheduled_.pop_front();
    }
}


namespace {
constexpr Color RING_DARK{0.106f, 0.078f, 0.149f, 1.0f};   // #1B1426
constexpr Color RING_BRIGHT{1.0f, 0.847f, 0.227f, 1.0f};   // #FFD83A
constexpr Color RING_GONE{1.0f, 1.0f, 1.0f, 1.0f};

// A band around a rounded rectangle: four straight bars and four quarter circles of short bars,
// the part of it up to `gone` (clockwise from the top-left corner's end) in the other colour.
void roundedBand(UiPainter& p, Rect r, float radius, float width, Color color, float gone, Color goneColor) {
    constexpr int CORNER_STEPS = 12;
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
    const float straightW = std::max(0.0f, r.w - 2 * radius), straightH = std::max(0.0f, r.h - 2 * radius);
    const float arc = radius * PI / 2;
    const float total = 2 * straightW + 2 * straightH + 4 * arc;
    const float goneLength = gone * total;
    float along = 0;
    auto bar = [&](Vec2 a, Vec2 b) {
        // A straight piece from a to b, split where the gone part ends.
        float len = distance(a, b);
        float split = std::clamp((goneLength - along) / std::max(len, 1e-3f), 0.0f, 1.0f);
        auto piece = [&](Vec2 from, Vec2 to, Color c) {
            float l = distance(from, to);
            if (l < 0.01f) return;
            Vec2 mid = (from + to) * 0.5f;
            float deg = std::atan2(to.y - from.y, to.x - from.x) * RAD2DEG;
            p.fillRect(Affine2::translation(mid) * Affine2::rotation(deg), {-l / 2 - 0.5f, -width / 2, l + 1, width}, c);
        };
        Vec2 s = a + (b - a) * split;
        piece(a, s, goneColor);
        piece(s, b, color);
        along += len;
    };
    auto corner = [&](Vec2 c, float startDeg) {
        for (int i = 0; i < CORNER_STEPS; ++i) {
            float a0 = (startDeg - 90.0f * i / CORNER_STEPS) * DEG2RAD;
            float a1 = (startDeg - 90.0f * (i + 1) / CORNER_STEPS) * DEG2RAD;
            bar({c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)},
                {c.x + radius * std::cos(a1), c.y + radius * std::sin(a1)});
        }
    };
    // Clockwise on a screen whose y points up: along the top to the right, down the right side...
    bar({x0 + radius, y1}, {x1 - radius, y1});
    corner({x1 - radius, y1 - radius}, 90);
    bar({x1, y1 - radius}, {x1, y0 + radius});
    corner({x1 - radius, y0 + radius}, 0);
    bar({x1 - radius, y0}, {x0 + radius, y0});
    corner({x0 + radius, y0 + radius}, -90);
    bar({x0, y0 + radius}, {x0, y1 - radius});
    corner({x0 + radius, y1 - radius}, -180);
}
}  // namespace

void Focus::draw(UiPainter& painter) const {
    if (!shown_ || !focused_.get()) return;
    Platform* pf = world_.platform();
    if (!pf) return;
    const Target* t = nullptr;
    for (const Target& x : targets_)
        if (x.object.get() == focused_.get()) t = &x;
    if (!t) return;
    // Big on every screen: about a ninetieth of the screen's height, never under 6 pixels.
    const float width = std::max(6.0f, std::round(static_cast<float>(std::min(pf->screenWidth(), pf->screenHeight())) / 90.0f));
    const float margin = width * 1.5f;
    Rect r{t->screen.x - margin, t->screen.y - margin, t->screen.w + 2 * margin, t->screen.h + 2 * margin};
    // Whole on the screen, also around what lies at its edge.
    const float inset = width;
    const float x0 = std::max(r.x, inset), y0 = std::max(r.y, inset);
    const float x1 = std::min(r.x + r.w, static_cast<float>(pf->screenWidth()) - inset);
    const float y1 = std::min(r.y + r.h, static_cast<float>(pf->screenHeight()) - inset);
    if (x1 - x0 > 2 * width && y1 - y0 > 2 * width) r = {x0, y0, x1 - x0, y1 - y0};
    const float radius = std::min({width * 2.5f, r.w / 2, r.h / 2});
    const float gone = switchSeconds_ > 0 ? stepGone() : 0.0f;
    roundedBand(painter, r, radius, width * 2, RING_DARK, 0, RING_DARK);
    roundedBand(painter, r, radius, width, RING_BRIGHT, gone, RING_GONE);
}

}  // namespace eng
