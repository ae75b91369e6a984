// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "motion/AnimateUI.h"

#include "engine/tween/Tweens.h"
#include "motion/AnimatorSetup.h"

using eng::Tweens;
using eng::TweenPtr;
using eng::Vec3;

// Builds one tween for a UI element from its designer fields. start and later enables both go
// through create, which kills what was made before, puts a moving element back at its kept place
// and picks the kind of motion. Each kind stores its tween through setCofig, but a transition gets
// there only once its first half-move has completed. stop and play act on the stored tween alone,
// so they do nothing while there is none.
TOYSHOP_REGISTER(AnimateUI)

void AnimateUI::describe(eng::Fields<AnimateUI>& f) {
    f("typeAnimation", &AnimateUI::typeAnimation);
    f("autoPlay", &AnimateUI::autoPlay);
    f("ease", &AnimateUI::ease);
    f("duration", &AnimateUI::duration);
    f("delay", &AnimateUI::delay);
    f("playInit", &AnimateUI::playInit);
    f("repeat", &AnimateUI::repeat);
    f("infinite", &AnimateUI::infinite);
    f("loops", &AnimateUI::loops);
    f("loopType", &AnimateUI::loopType);
    f("invertedInit", &AnimateUI::invertedInit);
    f("entranceDirection", &AnimateUI::entranceDirection);
    f("entranceOrientation", &AnimateUI::entranceOrientation);
    f("transitionOrientation", &AnimateUI::transitionOrientation);
    f("transitionRange", &AnimateUI::transitionRange);
    f("transitionBackEffect", &AnimateUI::transitionBackEffect);
    f("scale", &AnimateUI::scale);
    f("rotationRange", &AnimateUI::rotationRange);
    f("rotateMode", &AnimateUI::rotateMode);
    f.op("stop", &AnimateUI::stop);
    f.op("play", &AnimateUI::play);
}

void AnimateUI::start() {
    started_ = true;
    create();
}

// runAgain stays set once a motion has completed, so each later enable makes a new one, even if
// the last is still running.
void AnimateUI::onEnable() {
    // Before the first frame, start makes the motion; later, an ended motion is made again.
    if (started_ && runAgain) create();
}

void AnimateUI::setCofig(const TweenPtr& tween) {
    tweener = tween;
    // The braces fill TweenSettings by position, so the values must keep the order of its fields;
    // repeat and infinite, both bools, would swap without a compile error.
    motion::finishTween(tween, {ease, repeat, infinite, loops, loopType, delay, "general_ui_" + gameObject()->name(),
                                playInit});
    // A repeating motion, even one with a finite number of loops, never sets runAgain and so is
    // not made again on enable.
    if (!repeat) {
        eng::Ref<AnimateUI> self(this);
        tween->onComplete([self] {
            if (self) self->runAgain = true;
        });
    }
}

void AnimateUI::create() {
    // A motion made again replaces the one before, which may still be on its way.
    for (auto* t : {&tweener, &firstMove_}) {
        // The half-move must be killed too: if it completed later, its callback would store a
        // second swing over the new motion.
        if (*t) (*t)->kill();
        t->reset();
    }
    // An entrance or a transition moves the element about its designed place, kept from the first
    // time: made again mid-flight, it would take the place reached for its home.
    bool moves = typeAnimation == TypeAnimation::Entrance || typeAnimation == TypeAnimation::Transition;
    // The place is kept on the first call whatever the kind of motion, but only entrances and
    // transitions go back to it.
    if (!homeKept_) {
        home_ = transform()->localPosition();
        homeKept_ = true;
    } else if (moves) {
        transform()->setLocalPosition(home_);
    }
    Tweens& tweens = Tweens::of(*world());
    switch (typeAnimation) {
        case TypeAnimation::Entrance: {
            Vec3 p = transform()->position();
            Vec3 designed{p.x, p.y, 0};
            // The cast relies on EntranceDirection and motion::Edge listing the same directions in
            // the same order. From (100, 200) on a 1920 by 1080 canvas, Top gives (100, 1280).
            Vec3 edge = motion::edgePosition(p, static_cast<motion::Edge>(entranceDirection),
                                             motion::screenSizeFor(*gameObject()));
            bool in = entranceOrientation == EntranceOrientation::In;
            // The element is put at its starting end first, because move is given only the other
            // end.
            transform()->setPosition(in ? edge : designed);
            setCofig(tweens.move(gameObject(), in ? designed : edge, duration));
            break;
        }
        case TypeAnimation::Transition:
            startTransition();
            break;
        case TypeAnimation::Rotation:
            setCofig(tweens.rotate(gameObject(), transform()->localPosition().z + rotationRange, duration, rotateMode));
            break;
        case TypeAnimation::Scale:
            setCofig(tweens.scale(gameObject(), scale, duration));
            break;
    }
}

// Swings around the current place in two stages. From x = 100 with a range of 40 and a duration of
// 2, the half-move reaches 120 in 1 second, then the stored tween goes to 80 in 2 seconds;
// invertedInit gives 80, then 120.
void AnimateUI::startTransition() {
    int axis = transitionOrientation == OrientationType::X ? 0 : 1;
    // Reads the position at each call, so the callback below gets the place actually reached. It
    // captures this bare, which is why the callback tests self before calling it.
    auto coordinate = [this, axis] {
        Vec3 p = transform()->localPosition();
        return axis == 0 ? p.x : p.y;
    };
    float half = invertedInit ? -transitionRange / 2 : transitionRange / 2;
    eng::Ref<AnimateUI> self(this);
    auto first = Tweens::of(*world()).moveAxis(gameObject(), axis, coordinate() + half, duration / 2, true);
    // Only the ease is set on the half-move; loops, delay, id and the paused start go to the full
    // swing in setCofig.
    first->setEase(ease)->onComplete([self, coordinate, axis] {
        if (!self) return;
        float q = coordinate();
        float range = self->invertedInit ? self->transitionRange : -self->transitionRange;
        self->invertSprite();
        self->setCofig(Tweens::of(*self->world()).moveAxis(self->gameObject(), axis, q + range, self->duration, true));
        // This has to follow setCofig, which is what puts the new tween into tweener.
        self->tweener->onLoopComplete([self] {
            if (self) self->invertSprite();
        });
    });
    firstMove_ = first;
}

// Toggles by an exact test for 0: an angle of 0 becomes 180, and any other angle becomes 0.
void AnimateUI::invertSprite() {
    if (!transitionBackEffect) return;
    Vec3 e = transform()->localEulerAngles();
    if (transitionOrientation == OrientationType::X)
        e.y = e.y == 0 ? 180.0f : 0.0f;  // left to right
    else
        e.x = e.x == 0 ? 180.0f : 0.0f;  // top to bottom
    transform()->setLocalEulerAngles(e);
}

void AnimateUI::stop() {
    if (tweener) tweener->pause();
}

void AnimateUI::play() {
    if (!tweener) return;
    // Without this a completed tween would be discarded and could not be restarted.
    tweener->setAutoKill(false);
    tweener->restart(true);
}
