// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/scene/SceneEvent.h"

// Binds a press on the object's collider (mouse or finger) to actions set in the scene.
class PointerDownEvent : public eng::Component {
public:
    TOYSHOP_COMPONENT(PointerDownEvent)
    static void describe(eng::Fields<PointerDownEvent>& f) { f("onPointerDown", &PointerDownEvent::onPointerDownEvent); }

    eng::SceneEvent onPointerDownEvent;

    void onPointerDown() override { onPointerDownEvent.invoke(); }
    bool wantsUpdate() const override { return false; }
};
