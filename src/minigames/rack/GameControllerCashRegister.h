// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "GameCommon.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RaycastHit2D.h"
#include "minigames/MinigameBaseController.h"

class Clothes;
class Balloon;
class ScaleWidthCamera;
class TouchHandler;

// Design name: the clothes rack's controller, whatever "CashRegister" says (its cart is marketCar).
// The clothes rack: garments grow onto the rack, are dragged into the cart and named by a voice;
// after the fifth the rack celebrates with balloons and confetti and hands over to the checkout.
class GameControllerCashRegister : public MinigameBaseController {
public:
    TOYSHOP_COMPONENT(GameControllerCashRegister)
    static void describe(eng::Fields<GameControllerCashRegister>& f);

    static constexpr float MIN_DIST_BETWEEN_CAR = 8.0f;
    static constexpr int MAX_CLOTHES = 5;
    // A garment in the cart's pile is shown at this scale of its rack picture, popping in.
    static constexpr float PILE_SCALE = 0.6f;
    static constexpr float PILE_POP_SECONDS = 0.4f;
    // During the celebration the full cart rolls off to the right, on its way to the checkout:
    // this long after the balloons start, taking this long.
    static constexpr float CART_LEAVES_AFTER = 1.5f;
    static constexpr float CART_ROLL_SECONDS = 1.4f;
    static std::array<int, 5> clotheSequence;
    static std::array<int, 5> clotheSequenceCopy;
    static void resetForTests();

    std::vector<eng::Ref<eng::GameObject>> clothes;
    std::vector<eng::Ref<eng::GameObject>> originClothePositions;
    eng::Ref<eng::GameObject> itemsParent;
    eng::Ref<eng::GameObject> marketCar;
    eng::Ref<eng::ParticleSystem> particleSystemCorrect;
    eng::Ref<eng::ParticleSystem> particleSystemConfetti;
    eng::Ref<eng::GameObject> handTuto;
    eng::Ref<eng::GameObject> prefabBalloon;
    // The cart's pile: its children are the places, filled in order, of the garments put in;
    // each shows its garment's picture, so the child sees the cart fill.
    eng::Ref<eng::GameObject> cartPile;
    eng::Ref<ScaleWidthCamera> camera;
    std::shared_ptr<eng::AudioClip> audioClipTake;
    std::shared_ptr<eng::AudioClip> audioClipDeposit;
    std::shared_ptr<eng::AudioClip> audioClipTransition;
    std::shared_ptr<eng::AudioClip> audioClipShowClothe;
    std::shared_ptr<eng::AudioClip> audioClipDrop;
    std::shared_ptr<eng::AudioClip> audioClipYei;
    eng::Ref<eng::AudioSource> audioSourceSecond;
    eng::Ref<eng::AudioSource> audioSourceThird;
    eng::Ref<eng::AudioSource> audioSourceVoice;
    eng::Ref<Clothes> actualClothe;
    eng::Ref<TouchHandler> touchHandler;
    eng::RaycastHit2D touchOn;
    eng::Ref<eng::GameObject> lastAnimation;
    int clotheCounterID = 0;
    int clotheCounter = 0;
    bool isGameOver = false;
    int lastClothe = 0;
    int pileCount = 0;
    // The rack place of the held garment, -1 when none is held: if the garment goes without
    // being let go, its place is still refilled.
    int heldPositionID = -1;

    void Init() override;
    void Restart() override {}
    void Exit() override;

    void onTouchBegan(int fingerId, eng::Vec2 position);
    void onTouchMoved(int fingerId, eng::Vec2 position);
    void onTouchEnded(int fingerId, eng::Vec2 position);
    // A touch taken back puts the held garment back on its place, as if it had not been taken.
    void onTouchCanceled(int fingerId, eng::Vec2 position);

    eng::Sequence fillStand();
    eng::Sequence fillPositionStand(int clothePositionID);
    void createClothe(int positionID);
    // A garment has landed in the cart: the cart answers and a voice names the garment.
    void putInMarketCar();
    void putInMarketCar(int clotheID);
    // Shows the garment in the next free place of the cart's pile.
    void addToPile(int clotheID);
    int getPileCount() const { return pileCount; }
    eng::Sequence changeController();
    // The full cart rolls out beyond the right edge of the view.
    void rollCartAway();
    eng::Sequence playTuto();
    eng::Sequence randomItemAnimation();
    eng::Sequence generateBallons();

    float playSecondAudioClip(std::shared_ptr<eng::AudioClip> clip);
    float playThirdAudioClip(std::shared_ptr<eng::AudioClip> clip);
    float playVoiceAudioClip(std::shared_ptr<eng::AudioClip> clip);

    void start() override;
    void update() override;

private:
    eng::GameObject* randomRackChild() const;
    std::optional<eng::Vec3> cartHome;  // where the cart stands, back there at each start
    float playOn(const eng::Ref<eng::AudioSource>& source, std::shared_ptr<eng::AudioClip> clip);
};
