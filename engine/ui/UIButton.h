// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/UIPointerHandler.h"

namespace eng {

// A UI button: the graphics on its object and below it catch the pointer, and a press released on
// the button raises onClick. While held it shrinks to pressedScale (drawing only, the hit area stays).
// A button that is not interactable raises nothing and does not shrink, but still covers what
// lies below it.
class UIButton : public Component, public UIPointerHandler {
public:
    TOYSHOP_COMPONENT(UIButton)
    // interactable, pressedScale, onClick, onDown, onUp, onEnter, onExit; operations click,
    // setInteractable
    static void describe(Fields<UIButton>& f);

    bool interactable = true;
    float pressedScale = 0.9f;
    SceneEvent onClick;
    SceneEvent onDown;
    SceneEvent onUp;
    SceneEvent onEnter;
    SceneEvent onExit;

    void setInteractable(bool on);
    // Raises onClick as a click would.
    void click();
    // Held by a pointer that is still on the button.
    bool isPressed() const;

    void onUIPointerDown(const UIPointerEvent& e) override;
    void onUIPointerUp(const UIPointerEvent& e) override;
    void onUIPointerEnter(const UIPointerEvent& e) override;
    void onUIPointerExit(const UIPointerEvent& e) override;
    void onUIPointerClick(const UIPointerEvent& e) override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    static bool has(const std::vector<int>& ids, int id);
    static void drop(std::vector<int>& ids, int id);
    void letGo();
    void showPressState();

    std::vector<int> holding_;  // fingers whose press began on the button
    std::vector<int> over_;     // fingers on the button
    int released_ = -1;         // the finger that just let go after pressing here, until its click
};

}  // namespace eng
