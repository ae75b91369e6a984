// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <string>

#include "GameCommon.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneEvent.h"

// A tap button that lives in the world: a sprite or skeleton with a 2D collider. A press on the
// collider answers at once (click, sprite swap, scale pulse, or a skeleton pressed in until the
// finger lifts and springing back then) and raises `onTouched` `time` seconds later. While a skeleton button runs its press, every world
// button ignores presses, so a quick double tap on the keypad counts once.
class ButtonWorld : public eng::Component {
public:
    TOYSHOP_COMPONENT(ButtonWorld)
    static void describe(eng::Fields<ButtonWorld>& f);

    enum class TypeButtonWorld : int { None = 0, SpriteSwap = 1, ScaleAnimation = 2, SkeletalAnimation = 3 };

    TypeButtonWorld type = TypeButtonWorld::None;
    float scale = 1.1f;
    float time = 0.1f;
    std::shared_ptr<eng::Sprite> pressedSprite;
    eng::SceneEvent onTouched;
    eng::Vec3 originalScale{1, 1, 1};
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::shared_ptr<eng::Sprite> normalSprite;
    eng::Ref<eng::AudioSource> Audio;
    static inline bool corrutineFinished = true;

    // The face a skeleton button shows in `faceSlot` of its skeleton (a key's digit).
    std::shared_ptr<eng::Sprite> faceSprite;
    std::string faceSlot = "button";

    static constexpr float SCALE_PULSE_SECONDS = 0.25f;
    static constexpr float SKELETON_SETTLE_SECONDS = 0.2f;

    static void resetForTests() { corrutineFinished = true; }

    eng::Sequence action();
    bool IsPointerOverUIObject() const;

    void start() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    void playSkeleton(const char* animation, bool loop);
    // This button's press is what holds every world button back.
    bool holdsTheBlock = false;
    // A skeleton button is shown pressed in from its press until the finger lifts.
    bool heldDown = false;
};
