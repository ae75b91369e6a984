// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/market/Scanner.h"

#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "minigames/rack/Clothes.h"

using eng::GameObject;
using eng::Ref;
using eng::Vec3;

// Takes an item tagged ItemClothe from the counter to the bag in two stages. The trigger event
// reports the garment through onCheckClothe, plays the beep and starts a shrink and a jump on the
// item. When the jump completes, landInBag plays the landing effects, destroys the item, wobbles
// the bag and calls onDeposit last. Nothing runs per frame: the tweens carry the time between the
// stages, so their callbacks hold Refs and test them before use.
TOYSHOP_REGISTER(Scanner)

namespace {
const Vec3 BAG_REST{1.7992f, 1.7992f, 0};
const Vec3 BAG_SQUASHED{1.7992f, 1.9f, 0.3f};
const Vec3 BAG_FULL{2.1f, 2.1f, 0};
constexpr float BAG_GROW_SECONDS = 5.0f;
constexpr float BAG_SETTLE_SECONDS = 0.1f;
}  // namespace

void Scanner::describe(eng::Fields<Scanner>& f) {
    f("bag", &Scanner::bag);
    f("audioClipOnToyEnter", &Scanner::audioClipOnToyEnter);
    f("audioSourceSecond", &Scanner::audioSourceSecond);
    f("particleSystemBagEnter", &Scanner::particleSystemBagEnter);
    f("cameraShake", &Scanner::cameraShake);
}

void Scanner::start() { audioSource = getComponent<eng::AudioSource>(); }

float Scanner::playSecondAudioClip(std::shared_ptr<eng::AudioClip> audioClip) {
    // With no second source the result is 0, the same as for a missing clip; otherwise it is the
    // clip's length.
    if (!audioSourceSecond) return 0;
    audioSourceSecond->setClip(std::move(audioClip));
    audioSourceSecond->play();
    auto clip = audioSourceSecond->clip();
    return clip ? clip->length : 0;
}

void Scanner::onTriggerEnter2D(eng::Collider2D& other) {
    GameObject* item = other.gameObject();
    if (!item->compareTag("ItemClothe")) return;
    if (onCheckClothe) {
        if (auto* clothe = item->getComponent<Clothes>())
            onCheckClothe(*clothe);
        else
            eng::Log::error(item->path() + ": an item tagged ItemClothe has no Clothes component");
    }
    if (audioSource) audioSource->play();
    other.setTrigger(false);  // scanned once only
    auto& tweens = eng::Tweens::of(*world());
    // The shrink takes 0.85 s and the jump 0.75 s, so the item lands with a little of the shrink
    // still to go.
    tweens.scale(item, SCANNED_SCALE, SHRINK_SECONDS)->setEase(eng::Ease::OutSine);
    // A bag at (2, -1) gives a landing point of (2, -2.5). Without a bag the item jumps on the
    // spot and still completes, so onDeposit is still called.
    Vec3 target = bag ? bag->transform()->position() - Vec3{0, BAG_DEPTH, 0} : item->transform()->position();
    target.z = 0;
    Ref<Scanner> self(this);
    Ref<GameObject> landed(item);
    tweens.jump(item, target, JUMP_HEIGHT, 1, JUMP_SECONDS)->onComplete([self, landed] {
        if (self && landed) self->landInBag(landed.get());
    });
}

void Scanner::landInBag(GameObject* item) {
    playSecondAudioClip(audioClipOnToyEnter);
    if (particleSystemBagEnter) particleSystemBagEnter->play();
    if (cameraShake) cameraShake->initShake(BAG_SHAKE_AMOUNT, BAG_SHAKE_SECONDS);
    world()->destroy(item);
    wobbleBag();
    if (onDeposit) onDeposit();
}

void Scanner::wobbleBag() {
    if (!bag) return;
    auto& tweens = eng::Tweens::of(*world());
    // Growing takes 5 s, so another item can land meanwhile; the earlier tween has to end or two
    // would set the bag's scale at once.
    tweens.kill(bag.get());
    bag->transform()->setLocalScale(BAG_SQUASHED);
    Ref<GameObject> b = bag;
    tweens.scale(bag.get(), BAG_FULL, BAG_GROW_SECONDS)->setEase(eng::Ease::OutElastic)->onComplete([b] {
        if (b) eng::Tweens::of(*b->world()).scale(b.get(), BAG_REST, BAG_SETTLE_SECONDS);
    });
}
