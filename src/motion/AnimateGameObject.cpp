// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "motion/AnimateGameObject.h"

#include "engine/tween/Tweens.h"
#include "motion/AnimatorSetup.h"

using eng::Tweens;
using eng::TweenPtr;
using eng::Vec3;

// Plays one designer-configured tween on its object: a scale, a turn or a swing along one axis.
// start picks the kind, and setCofig stores the tween and applies the shared loop, ease and delay
// settings. Pause and Play then act on that stored tween.
TOYSHOP_REGISTER(AnimateGameObject)

void AnimateGameObject::describe(eng::Fields<AnimateGameObject>& f) {
    f("typeAnimation", &AnimateGameObject::typeAnimation);
    f("autoPlay", &AnimateGameObject::autoPlay);
    f("ease", &AnimateGameObject::ease);
    f("duration", &AnimateGameObject::duration);
    f("delay", &AnimateGameObject::delay);
    f("repeat", &AnimateGameObject::repeat);
    f("playInit", &AnimateGameObject::playInit);
    f("infinite", &AnimateGameObject::infinite);
    f("loops", &AnimateGameObject::loops);
    f("localAnimation", &AnimateGameObject::localAnimation);
    f("loopType", &AnimateGameObject::loopType);
    f("invertedInit", &AnimateGameObject::invertedInit);
    f("transitionRange", &AnimateGameObject::transitionRange);
    f("transitionOrientation", &AnimateGameObject::transitionOrientation);
    f("scale", &AnimateGameObject::scale);
    f("rotationRange", &AnimateGameObject::rotationRange);
    f("rotateMode", &AnimateGameObject::rotateMode);
    f.op("Pause", &AnimateGameObject::Pause);
    f.op("Play", &AnimateGameObject::Play);
}

// The stored tween is what Pause and Play control, so a tween that they should reach has to pass
// through here.
void AnimateGameObject::setCofig(const TweenPtr& tween) {
    tweener = tween;
    motion::finishTween(tween, {ease, repeat, infinite, loops, loopType, delay, "general_" + gameObject()->name(),
                                playInit});
}

void AnimateGameObject::start() {
    Tweens& tweens = Tweens::of(*world());
    switch (typeAnimation) {
        case TypeAnimation::Scale:
            setCofig(tweens.scale(gameObject(), scale, duration));
            break;
        case TypeAnimation::Rotation: {
            // The turn is measured from the depth coordinate, as the designer sets it up.
            float angle = transform()->localPosition().z + (invertedInit ? -rotationRange : rotationRange);
            setCofig(tweens.rotate(gameObject(), angle, duration, rotateMode));
            break;
        }
        case TypeAnimation::Transition:
            startTransition();
            break;
    }
}

// With a range of 4 around x 10, the object first goes to 12 in half the duration, then swings
// from 12 to 8 in a full one. invertedInit mirrors this: first 8, then 12.
void AnimateGameObject::startTransition() {
    int axis = transitionOrientation == OrientationType::X ? 0 : 1;
    auto coordinate = [this, axis] {
        Vec3 p = localAnimation ? transform()->localPosition() : transform()->position();
        return axis == 0 ? p.x : p.y;
    };
    float half = invertedInit ? -transitionRange / 2 : transitionRange / 2;
    // Half a pass out to one end, then the stored swing from there to the other end: with yo-yo
    // loops the object swings evenly about where it stood.
    Tweens& tweens = Tweens::of(*world());
    eng::Ref<AnimateGameObject> self(this);
    tweens.moveAxis(gameObject(), axis, coordinate() + half, duration / 2, localAnimation)
        ->setEase(ease)
        ->onComplete([self, coordinate, axis] {
            if (!self) return;
            // Read again on arrival, in the same local or world space as the move, because the
            // swing is measured from the end just reached.
            float q = coordinate();
            float range = self->invertedInit ? self->transitionRange : -self->transitionRange;
            self->setCofig(Tweens::of(*self->world())
                               .moveAxis(self->gameObject(), axis, q + range, self->duration, self->localAnimation));
        });
}

void AnimateGameObject::Pause() {
    // A transition has no stored tween until its first half pass is over, so until then Pause and
    // Play do nothing.
    if (tweener) tweener->pause();
}

void AnimateGameObject::Play() {
    if (!tweener) return;
    // The tween must outlive its own completion, or a later Play would have nothing to restart.
    // For a transition this replays the swing, not the first half pass.
    tweener->setAutoKill(false);
    tweener->restart(true);
}
