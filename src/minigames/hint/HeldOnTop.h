// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>

#include "GameCommon.h"
#include "engine/assets/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// What the child holds stays on top of the minigame's buttons: while a held garment, bill or the
// scanner passes over a button of the minigame's panel (home, back), a copy of its picture is
// drawn here, over that button. The object sits in the canvas after the minigames' panels and
// before the grown-ups' gate and panels, which stay above everything. A minigame calls hold when
// a finger takes something and letGo when it lets go; one thing is held at a time.
class HeldOnTop : public eng::Component {
public:
    TOYSHOP_COMPONENT(HeldOnTop)

    static inline eng::Ref<HeldOnTop> instance;
    static void resetForTests() { instance.reset(); }

    // `picture` stands for a thing drawn some other way (the scanner's skeleton); by default the
    // first picture of the object or its children. Without a HeldOnTop in the scene, nothing.
    static void hold(eng::GameObject* object, std::shared_ptr<eng::Sprite> picture = nullptr);
    static void letGo(eng::GameObject* object);
    // The copy is drawn now (the held thing lies over a button).
    bool isShowing() const;

    void awake() override;
    void onDestroy() override;
    void lateUpdate() override;

private:
    bool overAButton(const eng::Rect& screen) const;
    void hide();

    eng::Ref<eng::GameObject> held_;
    std::shared_ptr<eng::Sprite> picture_;
    eng::Ref<eng::SpriteRenderer> pictureRenderer_;
};
