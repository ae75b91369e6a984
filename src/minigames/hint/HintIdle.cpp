// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/hint/HintIdle.h"

#include "engine/focus/Focus.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace HintIdle {

// Held by the focus ring, an object accounts for one touch in the list, so one touch still reads
// as idle and a second as busy. Without a Focus service any touch is busy.
bool busy(eng::World& world) {
    const eng::Input& input = eng::Input::of(world);
    if (input.modalOpen() || !world.frameEvents().controls.empty()) return true;
    const eng::Focus* focus = world.findService<eng::Focus>();
    const size_t ringHolds = focus && focus->held() ? 1 : 0;
    return input.uiTouches().size() > ringHolds;
}

bool touchBegan(eng::World& world) {
    for (const auto& touch : eng::Input::of(world).uiTouches())
        if (touch.phase == eng::TouchPhase::Began) return true;
    return false;
}

eng::Sequence waitIdle(eng::World& world, float seconds) {
    // The loop ends a ten-thousandth of a second early, so rounding in the summed frame times does
    // not cost one more frame. With 0 seconds it ends without waiting for a frame.
    float waited = 0;
    // A frame's time counts only if the frame began and ended with the game left alone.
    while (waited < seconds - 1e-4f) {
        co_await eng::nextFrame();
        waited = busy(world) ? 0 : waited + world.deltaTime();
    }
}

eng::GameObject* ringStep(eng::World& world, eng::GameObject* from, eng::GameObject* to) {
    const eng::Focus* focus = world.findService<eng::Focus>();
    if (!focus || !focus->ringShown()) return nullptr;
    return focus->held() ? to : from;
}

namespace {
constexpr float TAP_HEIGHT = 0.45f;
constexpr float TAP_SECONDS = 0.45f;
}  // namespace

void pointAt(eng::World& world, eng::GameObject* hand, eng::GameObject* target) {
    if (!hand || !target) return;
    // This clears the carried picture and does not bring it back; whoever shows the drag gesture
    // next has to set the sprite again.
    if (eng::GameObject* carried = hand->child(0))
        if (auto* picture = carried->getComponent<eng::SpriteRenderer>()) picture->sprite = nullptr;
    const eng::Vec3 at = target->transform()->position();
    auto& tweens = eng::Tweens::of(world);
    // An earlier gesture still running on the hand would pull it away from the target.
    tweens.kill(hand);
    hand->setActive(true);
    hand->transform()->setPosition({at.x, at.y + TAP_HEIGHT, 0});
    tweens.moveY(hand, at.y, TAP_SECONDS)->setEase(eng::Ease::InOutSine)->setLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace HintIdle
