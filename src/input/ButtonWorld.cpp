// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "input/ButtonWorld.h"

#include "engine/input/Input.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "input/ScalePulse.h"

using eng::Sequence;
using eng::Vec2;

// Carries a press from the collider to the delayed onTouched. onPointerDown gives the immediate
// answer and starts the action sequence, which waits and then raises the event; onPointerUp
// restores the sprite and releases the skeleton without touching that sequence. The static
// corrutineFinished is shared by all world buttons, and holdsTheBlock records which button cleared
// it, so onDisable can give it back. start has to run before a press, as it stores the sprite and
// scale that presses return to.
TOYSHOP_REGISTER(ButtonWorld)

namespace eng {
template <>
struct FieldCodec<ButtonWorld::TypeButtonWorld> {
    static void load(ButtonWorld::TypeButtonWorld& dst, const FieldValue& j, LoadContext& ctx,
                     const std::string& field) {
        // Listed in the order of the enum's values, 0 to 3; keep the two in step.
        loadNamedEnum(dst, j, ctx, field, {"None", "SpriteSwap", "ScaleAnimation", "SkeletalAnimation"});
    }
    static void copy(ButtonWorld::TypeButtonWorld& dst, const ButtonWorld::TypeButtonWorld& src, CopyContext&) {
        dst = src;
    }
};
}  // namespace eng

void ButtonWorld::describe(eng::Fields<ButtonWorld>& f) {
    // Scene files name a component by "type", so this field is written "buttonType" there.
    f("buttonType", &ButtonWorld::type);
    f("scale", &ButtonWorld::scale);
    f("time", &ButtonWorld::time);
    f("pressedSprite", &ButtonWorld::pressedSprite);
    f("onTouched", &ButtonWorld::onTouched);
    f("faceSprite", &ButtonWorld::faceSprite);
    f("faceSlot", &ButtonWorld::faceSlot);
}

void ButtonWorld::start() {
    spriteRenderer = getComponent<eng::SpriteRenderer>();
    if (spriteRenderer) normalSprite = spriteRenderer->sprite;
    Audio = getComponent<eng::AudioSource>();
    originalScale = transform()->localScale();
    if (type != TypeButtonWorld::SkeletalAnimation) return;
    auto* skeleton = getComponent<eng::SkeletonAnimation>();
    if (!skeleton) {
        eng::Log::error(gameObject()->path() + ": ButtonWorld of type SkeletalAnimation needs a SkeletonAnimation");
        return;
    }
    if (faceSprite && !skeleton->setAttachmentSprite(faceSlot, faceSprite))
        eng::Log::error(gameObject()->path() + ": ButtonWorld.faceSlot: the skeleton has no slot " + faceSlot);
    playSkeleton("idle", true);
}

bool ButtonWorld::IsPointerOverUIObject() const {
    auto& input = eng::Input::of(*world());
    Vec2 at = input.mousePosition();
    // A finger that went down this frame decides the point; without one the mouse position stands.
    // The mouse's own touch entry is skipped because mousePosition already covers it.
    for (const auto& t : input.touches())
        if (t.phase == eng::TouchPhase::Began && t.fingerId != eng::Input::MOUSE_FINGER_ID) {
            at = t.position;
            break;
        }
    return eng::UiSystem::of(*world()).raycast(at) != nullptr;
}

void ButtonWorld::onPointerDown() {
    // A user-interface element over the button takes the press: no sound, no picture change, no
    // event.
    if (!corrutineFinished || IsPointerOverUIObject()) return;
    if (Audio) Audio->play();
    auto& tweens = eng::Tweens::of(*world());
    if (type == TypeButtonWorld::ScaleAnimation) {
        ScalePulse::play(gameObject(), originalScale, scale, SCALE_PULSE_SECONDS);
    } else if (type == TypeButtonWorld::SkeletalAnimation) {
        tweens.kill(gameObject());
        // Pressed in for as long as the finger stays; the letting go springs it back.
        playSkeleton("held", false);
        heldDown = true;
        corrutineFinished = false;
        // Marks this button as the block's owner, so disabling another button meanwhile leaves the
        // block in place.
        holdsTheBlock = true;
    }
    if (pressedSprite && spriteRenderer) spriteRenderer->sprite = pressedSprite;
    startSequence("action", &ButtonWorld::action);
}

Sequence ButtonWorld::action() {
    // With the default time, onTouched comes 0.1 s after the press, or 0.1 + 0.2 = 0.3 s for a
    // skeleton button.
    co_await eng::wait(time);
    if (type == TypeButtonWorld::SkeletalAnimation) {
        co_await eng::wait(SKELETON_SETTLE_SECONDS);
        // The block is lifted before the event, so a listener can already press or hide buttons
        // without meeting it.
        corrutineFinished = true;
        holdsTheBlock = false;
    }
    onTouched.invoke();
}

void ButtonWorld::onPointerUp() {
    if (pressedSprite && spriteRenderer) spriteRenderer->sprite = normalSprite;
    if (!heldDown) return;
    heldDown = false;
    if (auto* skeleton = getComponent<eng::SkeletonAnimation>()) {
        skeleton->state().setAnimation(0, "release", false);
        // Queued behind the one-shot release, so the skeleton springs back first and then idles in
        // a loop.
        skeleton->state().addAnimation(0, "idle", true);
    }
}

void ButtonWorld::onDisable() {
    if (heldDown) playSkeleton("idle", true);
    heldDown = false;
    // Hiding the button ends its press sequence; the block must not outlive it.
    if (holdsTheBlock) corrutineFinished = true;
    holdsTheBlock = false;
}

void ButtonWorld::playSkeleton(const char* animation, bool loop) {
    if (auto* skeleton = getComponent<eng::SkeletonAnimation>()) skeleton->state().setAnimation(0, animation, loop);
}
