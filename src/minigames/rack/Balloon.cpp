// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/rack/Balloon.h"

#include <cmath>

#include "camera/GameData.h"

using eng::Ref;
using eng::Vec3;

// Runs a balloon from its random place at the bottom to its removal, which comes in one of two
// ways. It either drifts above topLimit and is destroyed silently, or burst() starts the "accion"
// animation, whose completion reports the position through onBurst and then destroys it. The
// complete listener is added in awake and removed in onDestroy.
TOYSHOP_REGISTER(Balloon)

void Balloon::describe(eng::Fields<Balloon>& f) {
    f("randomColors", &Balloon::randomColors);
    f.op("burst", &Balloon::burst);
}

void Balloon::awake() {
    skeletonAnimation = getComponent<eng::SkeletonAnimation>();
    audioSource = getComponent<eng::AudioSource>();
    topLimit = 10;
    if (skeletonAnimation) {
        Ref<Balloon> self(this);
        listener_ = skeletonAnimation->state().addCompleteListener([self](eng::TrackEntry& e) {
            if (self) self->completeAnimation(e);
        });
        skeletonAnimation->state().setAnimation(0, "normal", true);
    }
    Vec3 limit = GameData::bottomLimit();
    transform()->setPosition({eng::Random::range(-limit.x, limit.x), limit.y, 0});
    colorType = eng::Random::range(0, 6);
    // The six colours are spread evenly over the gradient from 0 to 1: colour 3 is sampled at 3 *
    // 0.2 = 0.6.
    if (skeletonAnimation)
        if (auto* slot = skeletonAnimation->findSlot("balloon-1"))
            slot->color = randomColors.evaluate(static_cast<float>(colorType) * 0.2f);
}

void Balloon::start() {
    float w = eng::Random::range(-0.75f, 0.75f);
    wind = {w, 0, 0};
    vMove = Vec3{0, riseSpeed, 0} + wind;
}

void Balloon::update() {
    // The angle comes from world time, not from the balloon's age, so all balloons sway in step.
    angle = std::sin(static_cast<float>(world()->time()) * rotateSpeed) * rotateAmount;
    transform()->setEulerAngles({0, 0, angle});
    transform()->translate(vMove * world()->deltaTime());
    if (transform()->position().y > topLimit) world()->destroy(gameObject());
}

void Balloon::burst() {
    // A second touch during the burst would restart the animation and the sound.
    if (isBurst) return;
    isBurst = true;
    if (audioSource) audioSource->play();
    if (skeletonAnimation) skeletonAnimation->state().setAnimation(0, "accion", false);
}

void Balloon::completeAnimation(eng::TrackEntry& entry) {
    // The looping "normal" animation reports its completions here too, and those must not remove
    // the balloon.
    if (entry.animationName != "accion") return;
    Vec3 p = transform()->position();
    if (onBurst) onBurst({p.x, p.y});
    world()->destroy(gameObject());
}

void Balloon::onDestroy() {
    if (skeletonAnimation && listener_) skeletonAnimation->state().removeCompleteListener(listener_);
}
