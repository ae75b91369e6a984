// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/ui/UIModal.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace eng {

// Ties Input's modal state to the component being enabled: show and hide toggle the object, and
// the enable and disable callbacks begin and end the modal.
TOYSHOP_REGISTER(UIModal)

void UIModal::describe(Fields<UIModal>& f) {
    f.op("show", &UIModal::show);
    f.op("hide", &UIModal::hide);
}

void UIModal::show() { gameObject()->setActive(true); }
void UIModal::hide() { gameObject()->setActive(false); }

void UIModal::onEnable() {
    if (holding_) return;
    Input::of(*world()).beginModal();
    holding_ = true;
}

void UIModal::onDisable() { release(); }
void UIModal::onDestroy() { release(); }

// Disable and destroy may both arrive here; holding_ lets one endModal through for each
// beginModal.
void UIModal::release() {
    if (!holding_) return;
    if (World* w = world()) Input::of(*w).endModal();
    holding_ = false;
}

}  // namespace eng
