// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <vector>

#include "GameCommon.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneEvent.h"
#include "engine/tween/Tween.h"

namespace eng {
class UIButton;
class UIGraphic;
}

// A panel that slides in from a screen edge each time it is shown and, on hide, slides out to an
// edge and deactivates itself. While it slides out its buttons take no press, and a second hide
// changes nothing; showing it again during the exit brings it back in. With a `card`, only the
// card slides and the panel's own `dim` (a full-screen shade) fades in and out where it is.
class ModalAnimation : public eng::Component {
public:
    TOYSHOP_COMPONENT(ModalAnimation)
    // every field below; operations hide, show
    static void describe(eng::Fields<ModalAnimation>& f);

    enum class AnimationDirection { Top, Right, Bottom, Left };

    float delay = 0;  // seconds before the entrance moves, when above 0
    eng::Ease enterEase = eng::Ease::OutQuad;
    AnimationDirection enterDirection = AnimationDirection::Top;
    float enterDuration = 0.4f;
    std::shared_ptr<eng::AudioClip> enterSound;
    eng::Ease exitEase = eng::Ease::OutQuad;  // the exit always uses InFlash
    AnimationDirection exitDirection = AnimationDirection::Top;
    float exitDuration = 0.3f;
    std::shared_ptr<eng::AudioClip> exitSound;
    eng::SceneEvent onCompleteExit;  // raised each time the exit has ended
    // What slides: empty, the panel itself.
    eng::Ref<eng::GameObject> card;
    // Faded from clear to its designed colour as the card comes, and back as it goes.
    eng::Ref<eng::UIGraphic> dim;

    void hide();
    // Activates the panel (it then slides in); during its exit, brings it back in.
    void show();

    // Shows or hides a panel with its slide when it has a ModalAnimation, at once otherwise.
    static void showPanel(eng::GameObject* panel);
    static void hidePanel(eng::GameObject* panel);

    bool isEntering() const;
    bool isLeaving() const { return leaving_; }

    void start() override;
    void onEnable() override;
    bool wantsUpdate() const override { return false; }

private:
    void enter();
    void finishHiding();
    void lockButtons(bool lock);
    eng::GameObject* mover();
    void fadeDim(float to, float duration, eng::Ease ease);

    eng::Ref<eng::AudioSource> enterAudio;
    eng::Ref<eng::AudioSource> exitAudio;
    eng::TweenPtr tweener;
    eng::TweenPtr dimTween;
    float dimAlpha = 1;
    bool runAgain = false;
    eng::Vec2 transformPositionOrigin{0, 0};
    bool started_ = false;
    bool leaving_ = false;
    std::vector<eng::Ref<eng::UIButton>> locked_;  // buttons switched off for the exit
};

template <>
struct eng::FieldCodec<ModalAnimation::AnimationDirection> {
    static void load(ModalAnimation::AnimationDirection& dst, const FieldValue& j, LoadContext& ctx,
                     const std::string& field) {
        loadNamedEnum(dst, j, ctx, field, {"Top", "Right", "Bottom", "Left"});
    }
    static void copy(ModalAnimation::AnimationDirection& dst, const ModalAnimation::AnimationDirection& src,
                     CopyContext&) {
        dst = src;
    }
};
