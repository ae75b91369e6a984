// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "motion/ModalAnimation.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphic.h"
#include "motion/AnimatorSetup.h"

using eng::Tweens;
using eng::Vec3;

// Slides a panel, or just its card, between a screen edge and its rest place, and fades a shade
// along with it. start() records the rest position and the shade's alpha, then runs the first
// entrance; later activations run it again through onEnable(). hide() slides out and ends in
// finishHiding(), which deactivates the object and puts position and alpha back. Entrance and exit
// share one tween handle, so each kills the running one first, and leaving_ tells which of the two
// is under way.
TOYSHOP_REGISTER(ModalAnimation)

void ModalAnimation::describe(eng::Fields<ModalAnimation>& f) {
    f("delay", &ModalAnimation::delay);
    f("enterEase", &ModalAnimation::enterEase);
    f("enterDirection", &ModalAnimation::enterDirection);
    f("enterDuration", &ModalAnimation::enterDuration);
    f("enterSound", &ModalAnimation::enterSound);
    f("exitEase", &ModalAnimation::exitEase);
    f("exitDirection", &ModalAnimation::exitDirection);
    f("exitDuration", &ModalAnimation::exitDuration);
    f("exitSound", &ModalAnimation::exitSound);
    f("onCompleteExit", &ModalAnimation::onCompleteExit);
    f("card", &ModalAnimation::card);
    f("dim", &ModalAnimation::dim);
    f.op("hide", &ModalAnimation::hide);
    f.op("show", &ModalAnimation::show);
}

namespace {

// Without a clip no source is added, so callers test the pointer before they play it.
eng::AudioSource* addSource(eng::GameObject* obj, const std::shared_ptr<eng::AudioClip>& clip) {
    if (!clip) return nullptr;
    auto* source = obj->addComponent<eng::AudioSource>();
    source->playOnAwake = false;
    source->setClip(clip);
    return source;
}

}  // namespace

eng::GameObject* ModalAnimation::mover() { return card ? card.get() : gameObject(); }

void ModalAnimation::start() {
    // The rest values must be read before enter() runs, since it moves the mover to the edge and
    // clears the shade; read later, they would hold the edge position and alpha 0.
    if (dim) dimAlpha = dim->color.a;
    Vec3 p = mover()->transform()->position();
    transformPositionOrigin = {p.x, p.y};
    enterAudio = addSource(gameObject(), enterSound);
    exitAudio = addSource(gameObject(), exitSound);
    started_ = true;
    enter();
}

// This can run before start() has recorded the rest position; until started_ is set, the entrance
// is left to start().
void ModalAnimation::onEnable() {
    // The first entrance starts before the first frame; later ones each time the panel is shown.
    if (started_ && runAgain) enter();
}

// The exit plays through the same tweener, so a playing tween alone does not mean an entrance.
bool ModalAnimation::isEntering() const { return !leaving_ && tweener && tweener->isPlaying(); }

// Serves the first entrance, later ones and a turn-round during the exit. Buttons locked by an
// exit are given back at once, before the slide has ended.
void ModalAnimation::enter() {
    if (tweener) tweener->kill();
    leaving_ = false;
    lockButtons(false);
    eng::GameObject* moving = mover();
    Vec3 edge = motion::edgePosition(moving->transform()->position(), static_cast<motion::Edge>(enterDirection),
                                     motion::screenSizeFor(*moving));
    moving->transform()->setPosition(edge);
    // The callback holds a Ref and tests it, because the component may be gone when the tween
    // completes.
    eng::Ref<ModalAnimation> self(this);
    tweener = Tweens::of(*world())
                  .move(moving, {transformPositionOrigin.x, transformPositionOrigin.y, 0}, enterDuration)
                  ->setEase(enterEase)
                  ->onComplete([self] {
                      if (self) self->runAgain = true;
                  });
    if (delay > 0) tweener->setDelay(delay);
    if (dim) {
        eng::Color c = dim->color;
        if (!dimTween || !dimTween->isPlaying()) c.a = 0;  // a panel turning round fades on from where it is
        dim->color = c;
        fadeDim(dimAlpha, enterDuration, eng::Ease::OutQuad);
        // fadeDim() has just replaced dimTween, so the delay goes on the new tween; the shade then
        // waits as long as the slide.
        if (delay > 0) dimTween->setDelay(delay);
    }
    if (enterAudio) enterAudio->play();
}

void ModalAnimation::fadeDim(float to, float duration, eng::Ease ease) {
    if (dimTween) dimTween->kill();
    eng::Ref<eng::UIGraphic> shade = dim;
    float from = dim->color.a;
    dimTween = Tweens::of(*world())
                   .value(from, to, duration,
                          [shade](float a) {
                              if (shade) shade->color.a = a;
                          })
                   ->setEase(ease)
                   ->setTarget(gameObject());
}

void ModalAnimation::hide() {
    // A hidden panel has nothing to slide, and one already leaving keeps its way out.
    if (!gameObject()->activeInHierarchy() || !started_ || leaving_) return;
    if (tweener) tweener->kill();
    leaving_ = true;
    lockButtons(true);
    eng::GameObject* moving = mover();
    Vec3 edge = motion::edgePosition(moving->transform()->position(), static_cast<motion::Edge>(exitDirection),
                                     motion::screenSizeFor(*moving));
    if (exitAudio) exitAudio->play();
    // The edge was worked out from the mover's current position; only then is the mover put at
    // rest. A hide during the entrance therefore slides out from the rest place, not from halfway.
    moving->transform()->setPosition({transformPositionOrigin.x, transformPositionOrigin.y, 0});
    eng::Ref<ModalAnimation> self(this);
    tweener = Tweens::of(*world()).move(moving, edge, exitDuration)->setEase(eng::Ease::InFlash)->onComplete([self] {
        if (self) self->finishHiding();
    });
    if (dim) fadeDim(0, exitDuration, eng::Ease::InQuad);
}

void ModalAnimation::finishHiding() {
    runAgain = true;
    leaving_ = false;
    lockButtons(false);
    // Listeners run while the object is still active, with its buttons unlocked and isLeaving()
    // already false.
    onCompleteExit.invoke();
    // Deactivation comes before the resets below, so the shade and the card are not shown at full
    // strength and at rest again after sliding out.
    gameObject()->setActive(false);
    if (dimTween) dimTween->kill();
    if (dim) dim->color.a = dimAlpha;
    mover()->transform()->setPosition({transformPositionOrigin.x, transformPositionOrigin.y, 0});
}

void ModalAnimation::show() {
    if (!gameObject()->activeSelf()) {
        gameObject()->setActive(true);
    } else if (leaving_) {
        // Shown again on its way out: it turns round and comes back from its entrance edge.
        enter();
    }
}

// Only buttons that were interactable are switched off and remembered: with three buttons, one of
// them already off, two go into locked_ and just those two come back on. Unlocking with an empty
// list does nothing, so enter() can call it on any entrance.
void ModalAnimation::lockButtons(bool lock) {
    if (lock) {
        std::vector<eng::UIButton*> buttons;
        gameObject()->getComponentsInChildren<eng::UIButton>(buttons, true);
        for (auto* b : buttons)
            if (b->interactable) {
                b->setInteractable(false);  // a finger already on it lets go
                locked_.emplace_back(b);
            }
        return;
    }
    for (auto& b : locked_)
        if (b) b->setInteractable(true);
    locked_.clear();
}

void ModalAnimation::showPanel(eng::GameObject* panel) {
    if (!panel) return;
    if (auto* modal = panel->getComponent<ModalAnimation>()) modal->show();
    else panel->setActive(true);
}

void ModalAnimation::hidePanel(eng::GameObject* panel) {
    if (!panel) return;
    // hide() returns without effect before start() has run, so a panel that has not started is
    // deactivated directly.
    if (auto* modal = panel->getComponent<ModalAnimation>(); modal && modal->started_) modal->hide();
    else panel->setActive(false);
}
