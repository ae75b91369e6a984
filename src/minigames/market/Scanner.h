// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <memory>

#include "GameCommon.h"
#include "camera/CameraShake.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"

class Clothes;

// The checkout's hand scanner. When its collider meets an item that waits on the counter (the
// item's collider is a trigger then), it beeps, tells the controller, and sends the item jumping
// into the bag, which wobbles as the item lands.
class Scanner : public eng::Component {
public:
    TOYSHOP_COMPONENT(Scanner)
    static void describe(eng::Fields<Scanner>& f);

    using ScannerCallback = std::function<void(Clothes&)>;
    using ScannerPutCallback = std::function<void()>;

    static constexpr float SCANNED_SCALE = 0.85f;
    static constexpr float SHRINK_SECONDS = 0.85f;
    static constexpr float JUMP_HEIGHT = 3.0f;
    static constexpr float JUMP_SECONDS = 0.75f;
    // The items land this far below the bag's origin, inside it.
    static constexpr float BAG_DEPTH = 1.5f;
    // The bag takes each item with a soft bump of the view; the finger on the scanner keeps it.
    static constexpr float BAG_SHAKE_AMOUNT = 0.04f;
    static constexpr float BAG_SHAKE_SECONDS = 0.15f;

protected:
    ScannerCallback onCheckClothe;
    ScannerPutCallback onDeposit;

public:
    eng::Ref<eng::GameObject> bag;
    eng::Ref<CameraShake> cameraShake;
    std::shared_ptr<eng::AudioClip> audioClipOnToyEnter;
    eng::Ref<eng::AudioSource> audioSourceSecond;
    eng::Ref<eng::ParticleSystem> particleSystemBagEnter;

private:
    eng::Ref<eng::AudioSource> audioSource;

public:
    void setOnCheckClothe(ScannerCallback cb) { onCheckClothe = std::move(cb); }
    void setOnDepositClothe(ScannerPutCallback cb) { onDeposit = std::move(cb); }
    float playSecondAudioClip(std::shared_ptr<eng::AudioClip> audioClip);

    void start() override;
    void onTriggerEnter2D(eng::Collider2D& other) override;
    bool wantsUpdate() const override { return false; }
    // The bag squashes and swells back, as when an item lands in it (or the child pats it).
    void wobbleBag();

private:
    void landInBag(eng::GameObject* item);
};
