// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/tween/Tween.h"

// Designer-set motion of a UI element: an entrance from a screen edge (or an exit to it), a
// transition that swings along x or y (mirroring the element at each reversal when asked), a
// rotation or a pulse of its scale. A motion that does not loop is made anew each time the
// element is enabled after it has ended; an entrance or transition made anew starts from the
// designed place kept from the first one. stop and play (public operations) act on it.
class AnimateUI : public eng::Component {
public:
    TOYSHOP_COMPONENT(AnimateUI)
    // every field below; operations stop, play
    static void describe(eng::Fields<AnimateUI>& f);

    enum class TypeAnimation { Entrance, Transition, Rotation, Scale };
    enum class EntranceDirection { Top, Right, Bottom, Left };
    enum class EntranceOrientation { In, Out };
    enum class OrientationType { X, Y };

    TypeAnimation typeAnimation = TypeAnimation::Entrance;
    eng::AutoPlay autoPlay = eng::AutoPlay::All;  // recorded only
    eng::Ease ease = eng::Ease::OutQuad;
    float duration = 0;
    float delay = 0;
    bool playInit = false;  // off: the motion is made paused and waits for play
    bool repeat = false;
    bool infinite = false;
    int loops = 2;
    eng::LoopType loopType = eng::LoopType::Restart;
    bool invertedInit = false;  // the transition starts the other way
    EntranceDirection entranceDirection = EntranceDirection::Top;
    // In: from the edge to where the element was designed; Out: from there to the edge.
    EntranceOrientation entranceOrientation = EntranceOrientation::In;
    OrientationType transitionOrientation = OrientationType::X;
    float transitionRange = 0;  // full travel, in the parent's units
    bool transitionBackEffect = false;  // mirror the element at each reversal of a transition
    float scale = 1.5f;
    float rotationRange = 0;  // degrees
    eng::RotateMode rotateMode = eng::RotateMode::Shortest;

    void stop();
    // Plays the motion again from its beginning, its delay included, as often as asked.
    void play();

    void start() override;
    void onEnable() override;
    bool wantsUpdate() const override { return false; }

    const eng::TweenPtr& tween() const { return tweener; }

private:
    void create();
    void setCofig(const eng::TweenPtr& tween);
    void startTransition();
    void invertSprite();

    eng::TweenPtr tweener;
    eng::TweenPtr firstMove_;  // a transition's first half-move
    bool runAgain = false;
    bool started_ = false;
    eng::Vec3 home_{0, 0, 0};  // the local position at the first motion: the designed place
    bool homeKept_ = false;
};

#define TOYSHOP_ANIMATE_UI_ENUM(Type, ...)                                                                  \
    template <>                                                                                              \
    struct eng::FieldCodec<AnimateUI::Type> {                                                                \
        static void load(AnimateUI::Type& dst, const FieldValue& j, LoadContext& ctx, const std::string& f) { \
            loadNamedEnum(dst, j, ctx, f, {__VA_ARGS__});                                                     \
        }                                                                                                    \
        static void copy(AnimateUI::Type& dst, const AnimateUI::Type& src, CopyContext&) { dst = src; }      \
    };
TOYSHOP_ANIMATE_UI_ENUM(TypeAnimation, "Entrance", "Transition", "Rotation", "Scale")
TOYSHOP_ANIMATE_UI_ENUM(EntranceDirection, "Top", "Right", "Bottom", "Left")
TOYSHOP_ANIMATE_UI_ENUM(EntranceOrientation, "In", "Out")
TOYSHOP_ANIMATE_UI_ENUM(OrientationType, "X", "Y")
#undef TOYSHOP_ANIMATE_UI_ENUM
