// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "input/TGOScaleAnimation.h"

#include "input/ScalePulse.h"
#include "input/TouchGameObject.h"

using eng::Ref;
using eng::Vec2;

// Ties a scale pulse and an optional sound to the start of a touch on the TouchGameObject beside
// it. start stores the scale each pulse begins from and registers both handlers; without a
// TouchGameObject it logs an error and registers nothing.
TOYSHOP_REGISTER(TGOScaleAnimation)

void TGOScaleAnimation::describe(eng::Fields<TGOScaleAnimation>& f) {
    f("scale", &TGOScaleAnimation::scale);
    f("audioSource", &TGOScaleAnimation::audioSource);
}

void TGOScaleAnimation::start() {
    originalScale = transform()->localScale();
    touchGameObject = getComponent<TouchGameObject>();
    if (!touchGameObject) {
        eng::Log::error(gameObject()->path() + ": TGOScaleAnimation needs a TouchGameObject on the same object");
        return;
    }
    // The handlers are kept by another component, so they test this reference before calling in.
    Ref<TGOScaleAnimation> self = this;
    touchGameObject->onTouchBegan([self](int id, Vec2 p) { if (self) self->touchBegan(id, p); });
    touchGameObject->onTouchEnded([self](int id, Vec2 p) { if (self) self->toucEnded(id, p); });
}

void TGOScaleAnimation::touchBegan(int, Vec2) {
    ScalePulse::play(gameObject(), originalScale, scale, PULSE_SECONDS);
    if (audioSource) audioSource->play();
}

void TGOScaleAnimation::toucEnded(int, Vec2) {}
