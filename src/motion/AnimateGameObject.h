// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/tween/Tween.h"

// Simple designer-set motion of a world object, from its first frame: a transition that swings
// along x or y around where the object stands, a rotation, or a pulse of its scale. The motion
// is one tween; Pause and Play (public operations, for buttons) act on it.
class AnimateGameObject : public eng::Component {
public:
    TOYSHOP_COMPONENT(AnimateGameObject)
    // every field below; operations Pause, Play
    static void describe(eng::Fields<AnimateGameObject>& f);

    enum class TypeAnimation { Transition, Rotation, Scale };
    enum class OrientationType { X, Y };

    TypeAnimation typeAnimation = TypeAnimation::Transition;
    eng::AutoPlay autoPlay = eng::AutoPlay::All;  // recorded only
    eng::Ease ease = eng::Ease::OutQuad;
    float duration = 0;  // seconds, one pass
    float delay = 0;     // seconds, when above 0
    bool repeat = false;
    bool playInit = true;  // off: the motion is made paused and waits for Play
    bool infinite = false;
    int loops = 2;
    bool localAnimation = false;  // transitions move the local position instead of the world one
    eng::LoopType loopType = eng::LoopType::Restart;
    bool invertedInit = false;  // the transition or the rotation starts the other way
    float transitionRange = 0;  // full travel, world units
    OrientationType transitionOrientation = OrientationType::X;
    float scale = 1.5f;
    float rotationRange = 0;  // degrees
    eng::RotateMode rotateMode = eng::RotateMode::Shortest;

    void Pause();
    // Plays the motion again from its beginning, its delay included, as often as asked.
    void Play();

    void start() override;
    bool wantsUpdate() const override { return false; }

    // The stored motion: none until a transition's first half-move has ended.
    const eng::TweenPtr& tween() const { return tweener; }

private:
    void setCofig(const eng::TweenPtr& tween);
    void startTransition();

    eng::TweenPtr tweener;
};

template <>
struct eng::FieldCodec<AnimateGameObject::TypeAnimation> {
    static void load(AnimateGameObject::TypeAnimation& dst, const FieldValue& j, LoadContext& ctx,
                     const std::string& field) {
        loadNamedEnum(dst, j, ctx, field, {"Transition", "Rotation", "Scale"});
    }
    static void copy(AnimateGameObject::TypeAnimation& dst, const AnimateGameObject::TypeAnimation& src, CopyContext&) {
        dst = src;
    }
};

template <>
struct eng::FieldCodec<AnimateGameObject::OrientationType> {
    static void load(AnimateGameObject::OrientationType& dst, const FieldValue& j, LoadContext& ctx,
                     const std::string& field) {
        loadNamedEnum(dst, j, ctx, field, {"X", "Y"});
    }
    static void copy(AnimateGameObject::OrientationType& dst, const AnimateGameObject::OrientationType& src,
                     CopyContext&) {
        dst = src;
    }
};
