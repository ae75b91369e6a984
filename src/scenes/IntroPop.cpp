// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "scenes/IntroPop.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using eng::GameObject;
using eng::Ref;
using eng::Vec3;

// Shrinks its object to nothing at start, then tweens it back to the size it had. A separate timer
// of the same delay shows `show` and raises onPop as the growth begins. The end of the growth sets
// popped_, which lets presses through, and starts the endless bob if there is one.
TOYSHOP_REGISTER(IntroPop)

void IntroPop::describe(eng::Fields<IntroPop>& f) {
    f("delay", &IntroPop::delay);
    f("duration", &IntroPop::duration);
    f("ease", &IntroPop::ease);
    f("bob", &IntroPop::bob);
    f("show", &IntroPop::show);
    f("onPop", &IntroPop::onPop);
    f("tapSparkles", &IntroPop::tapSparkles);
    f("tapSound", &IntroPop::tapSound);
}

void IntroPop::start() {
    GameObject* o = gameObject();
    Vec3 size = o->transform()->localScale();
    // Kept for onPointerDown: the live scale may be in mid-swell there, and swelling from it would
    // make quick taps add up.
    size_ = size;
    o->transform()->setLocalScale({0, 0, 0});
    auto& tweens = eng::Tweens::of(*world());
    std::string where = o->path() + ": IntroPop ease";
    Ref<IntroPop> self(this);
    tweens.scale(o, size, duration)->setDelay(delay)->setEase(eng::parseEase(ease, where))->onComplete([self] {
        if (!self) return;
        self->popped_ = true;
        if (self->bob <= 0) return;
        GameObject* g = self->gameObject();
        // Read on landing, so the bob runs between this height and `bob` above it.
        float y = g->transform()->localPosition().y;
        eng::Tweens::of(*self->world())
            .moveLocalY(g, y + self->bob, 0.5f)
            ->setEase(eng::Ease::InOutSine)
            ->setLoops(-1, eng::LoopType::Yoyo);
    });
    invoke("onPop", delay, [self] {
        if (!self) return;
        if (self->show) self->show->setActive(true);
        self->onPop.invoke();
    });
}

void IntroPop::onPointerDown() {
    if (!popped_) return;  // still on its way in
    if (tapSparkles) tapSparkles->play();
    if (tapSound) tapSound->play();
    // A swell and back on top of the bob, which moves it, not its size.
    GameObject* o = gameObject();
    auto& tweens = eng::Tweens::of(*world());
    // A new press replaces the swell still running, so two tweens never write the scale together.
    tweens.killById("intro_tap_" + o->name());
    Ref<GameObject> ref(o);
    const Vec3 size = size_;
    tweens.value(0, 1, TAP_SECONDS, [ref, size](float t) {
            // Half a sine wave: t = 0 gives the plain size, t = 0.5 gives 1.2 times it, and t = 1
            // is back at the plain size.
            if (ref) ref->transform()->setLocalScale(size * (1 + TAP_SWELL * std::sin(t * 3.14159265f)));
        })
        ->setTarget(o)
        ->setId("intro_tap_" + o->name());
}
