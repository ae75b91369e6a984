#pragma once
#include <string>

#include "GameCommon.h"
#include "engine/scene/SceneEvent.h"

// A piece of the intro's title animation: hidden at first, it pops to its own size after `delay`
// seconds with the given ease (raising onPop), then, when `bob` is set, bobs gently up and down.
class IntroPop : public eng::Component {
public:
    TOYSHOP_COMPONENT(IntroPop)
    static void describe(eng::Fields<IntroPop>& f);  // delay, duration, ease, bob, show, onPop

    float delay = 0;
    float duration = 0.6f;
    std::string ease = "OutElastic";
    float bob = 0;  // world units up and down, once a second
    eng::Ref<eng::GameObject> show;   // shown as it starts to pop (a burst of sparkles)
    eng::SceneEvent onPop;  // raised as it starts to pop (a jingle, a sound)

    void start() override;
    bool wantsUpdate() const override { return false; }
};
