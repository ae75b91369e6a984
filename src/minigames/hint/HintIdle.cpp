#include "minigames/hint/HintIdle.h"

#include "engine/input/Input.h"

namespace HintIdle {

bool busy(eng::World& world) {
    const eng::Input& input = eng::Input::of(world);
    return input.modalOpen() || !input.uiTouches().empty();
}

bool touchBegan(eng::World& world) {
    for (const auto& touch : eng::Input::of(world).uiTouches())
        if (touch.phase == eng::TouchPhase::Began) return true;
    return false;
}

eng::Sequence waitIdle(eng::World& world, float seconds) {
    float waited = 0;
    // A frame's time counts only if the frame began and ended with the game left alone.
    while (waited < seconds - 1e-4f) {
        co_await eng::nextFrame();
        waited = busy(world) ? 0 : waited + world.deltaTime();
    }
}

}  // namespace HintIdle
