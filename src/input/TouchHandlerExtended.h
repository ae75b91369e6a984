// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "input/TouchDispatch.h"

class TouchHandlerInterface;

// Design name: the application-wide touch dispatcher.
// The application-wide touch dispatcher: one for the whole run, kept across scene loads. It polls
// like the per-scene TouchHandler but dispatches every finger, and its main listeners are the
// touch targets, which register when they start (in start order) and leave all five lists when
// they are destroyed. A target's listener calls it only while the target exists and is not
// being destroyed, so a target that another target's handler destroys mid-event hears nothing
// more, even though the running event keeps the list it started with.
class TouchHandlerExtended : public eng::Component, public TouchDispatch {
public:
    TOYSHOP_COMPONENT(TouchHandlerExtended)
    static void describe(eng::Fields<TouchHandlerExtended>& f);
    static inline eng::Ref<TouchHandlerExtended> instance;
    // Makes the dispatcher once; any later call does nothing.
    static void Init();
    static void resetForTests();

    void setTouchHandlerInterface(TouchHandlerInterface* target);
    void removeTouchHandlerInterface(TouchHandlerInterface* target);
    void awake() override;
    // Every finger is dispatched.
    void update() override { poll(*world(), true, gameObject()->path()); }
};
