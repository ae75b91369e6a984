// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"

namespace eng {

// A panel that lies over the game: while its object is active, a touch that begins anywhere goes
// to the UI only, so nothing below the panel reacts. Give the panel a full-screen graphic so
// touches beside its controls land on it too. show and hide (scene operations) activate and
// deactivate the object.
class UIModal : public Component {
public:
    TOYSHOP_COMPONENT(UIModal)
    static void describe(Fields<UIModal>& f);  // operations show, hide

    void show();
    void hide();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    void release();
    bool holding_ = false;
};

}  // namespace eng
