// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/ui/UIButton.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace eng {

// Keeps two lists of finger ids, the presses that began here and the pointers now over the button,
// and shows it pressed while some finger is in both. A release notes its finger in released_, and
// the click that follows must come from that finger. Handlers update this state before they raise
// an event.
TOYSHOP_REGISTER(UIButton)

void UIButton::describe(Fields<UIButton>& f) {
    f("interactable", &UIButton::interactable);
    f("pressedScale", &UIButton::pressedScale);
    f("onClick", &UIButton::onClick);
    f("onDown", &UIButton::onDown);
    f("onUp", &UIButton::onUp);
    f("onEnter", &UIButton::onEnter);
    f("onExit", &UIButton::onExit);
    f.op("click", &UIButton::click);
    f.op("setInteractable", &UIButton::setInteractable);
}

bool UIButton::has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void UIButton::drop(std::vector<int>& ids, int id) { ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end()); }

void UIButton::setInteractable(bool on) {
    interactable = on;
    // Forgetting the held fingers means that a press begun before the button was switched off
    // cannot click after it is switched on again.
    if (!on) letGo();
}

// Does not look at interactable; onUIPointerClick checks it for real clicks.
void UIButton::click() { onClick.invoke(); }

bool UIButton::isPressed() const {
    return std::any_of(holding_.begin(), holding_.end(), [this](int id) { return has(over_, id); });
}

void UIButton::onUIPointerDown(const UIPointerEvent& e) {
    if (!interactable) return;
    if (!has(holding_, e.fingerId)) holding_.push_back(e.fingerId);
    // The enter may have been ignored because the button was not interactable then, so the press
    // records the finger as over too.
    if (!has(over_, e.fingerId)) over_.push_back(e.fingerId);
    showPressState();
    onDown.invoke();
}

void UIButton::onUIPointerUp(const UIPointerEvent& e) {
    if (!has(holding_, e.fingerId)) return;
    drop(holding_, e.fingerId);
    released_ = e.fingerId;
    showPressState();
    onUp.invoke();
}

void UIButton::onUIPointerEnter(const UIPointerEvent& e) {
    if (!interactable) return;
    if (!has(over_, e.fingerId)) over_.push_back(e.fingerId);
    showPressState();
    onEnter.invoke();
}

void UIButton::onUIPointerExit(const UIPointerEvent& e) {
    if (!has(over_, e.fingerId)) return;
    drop(over_, e.fingerId);
    showPressState();
    // The lists are tidied even when the button is not interactable; only the event is held back.
    if (interactable) onExit.invoke();
}

void UIButton::onUIPointerClick(const UIPointerEvent& e) {
    bool pressedHere = released_ == e.fingerId;
    // Cleared before click() so that one release cannot count twice.
    released_ = -1;
    if (interactable && pressedHere) click();
}

void UIButton::onDisable() { letGo(); }

void UIButton::letGo() {
    holding_.clear();
    over_.clear();
    released_ = -1;
    showPressState();
}

void UIButton::showPressState() {
    if (auto* rt = getComponent<RectTransform>()) rt->setFeedbackScale(isPressed() ? pressedScale : 1.0f);
}

}  // namespace eng
