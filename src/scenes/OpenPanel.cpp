// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "scenes/OpenPanel.h"

#include "scenes/SceneButtons.h"

using eng::Ref;

// Hooks ShowPanel to the click of the button on its object; the same method is also offered to
// scenes as an operation.
TOYSHOP_REGISTER(OpenPanel)

void OpenPanel::describe(eng::Fields<OpenPanel>& f) {
    f("panel", &OpenPanel::panel);
    f("sound", &OpenPanel::sound);
    f.op("ShowPanel", &OpenPanel::ShowPanel);
}

void OpenPanel::start() {
    // With true a missing button is added, which is why it is used unchecked below.
    button = scenes::buttonOf(gameObject(), true);
    if (sound) audio = scenes::clickSource(gameObject(), sound);
    Ref<OpenPanel> self(this);
    button->onClick.addListener([self] {
        if (self) self->ShowPanel();
    });
}

void OpenPanel::ShowPanel() {
    if (panel) panel->setActive(true);
    if (sound && audio) audio->play();
}
