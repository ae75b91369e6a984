/*
 * Pops an object from nothing to its own size and can leave it bobbing. start() sets up two things
 * with the same delay: the scale tween, whose completion starts the bob, and a timer that shows
 * the extra object and raises onPop.
 */
#include "scenes/IntroPop.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using eng::GameObject;
using eng::Ref;
using eng::Vec3;

TOYSHOP_REGISTER(IntroPop)

void IntroPop::describe(eng::Fields<IntroPop>& f) {
    f("delay", &IntroPop::delay);
    f("duration", &IntroPop::duration);
    f("ease", &IntroPop::ease);
    f("bob", &IntroPop::bob);
    f("show", &IntroPop::show);
    f("onPop", &IntroPop::onPop);
}

void IntroPop::start() {
    GameObject* o = gameObject();
    // The size must be read before the scale is set to zero, since it is the tween's goal.
    Vec3 size = o->transform()->localScale();
    o->transform()->setLocalScale({0, 0, 0});
    auto& tweens = eng::Tweens::of(*world());
    std::string where = o->path() + ": IntroPop ease";
    Ref<IntroPop> self(this);
    tweens.scale(o, size, duration)->setDelay(delay)->setEase(eng::parseEase(ease, where))->onComplete([self] {
        if (!self || self->bob <= 0) return;
        GameObject* g = self->gameObject();
        // The height is read after the pop, so the bob starts from wherever the object is then.
        // With y = 1 and bob = 0.2 it goes to 1.2 in half a second and back in the next, without
        // end.
        float y = g->transform()->localPosition().y;
        eng::Tweens::of(*self->world())
            .moveLocalY(g, y + self->bob, 0.5f)
            ->setEase(eng::Ease::InOutSine)
            ->setLoops(-1, eng::LoopType::Yoyo);
    });
    invoke("onPop", delay, [self] {
        if (!self) return;
        if (self->show) self->show->setActive(true);
        self->onPop.invoke();
    });
}
