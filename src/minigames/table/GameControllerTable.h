// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "GameCommon.h"
#include "engine/assets/AudioClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "minigames/table/TableClothe.h"
#include "minigames/MinigameBaseController.h"

// The toy table: the bought items come out of the bag one by one and fly to their places; a
// touched toy rises and grows, the camera follows it, and its name is shown and spoken before
// it goes back. One toy is shown at a time.
class GameControllerTable : public MinigameBaseController {
public:
    TOYSHOP_COMPONENT(GameControllerTable)
    static void describe(eng::Fields<GameControllerTable>& f);

    static constexpr int MAX_TOYS = 5;
    static constexpr float TOY_INTERVAL = 0.25f;
    static constexpr float TOY_FLIGHT_TIME = 0.75f;
    static constexpr float TOY_GROW_TIME = 0.5f;
    static constexpr float TOY_START_SCALE = 0.4f;
    static constexpr float TOY_SCALE = 1.2f;
    static constexpr float SHOW_TIME = 0.45f;
    static constexpr float SHOW_SCALE = 2.2f;
    // The view rises a little with the shown toy, little enough that the bag on the floor stays in
    // it; the word grows in its place from a little below, its plate whole from the first frame.
    static constexpr float CAMERA_ABOVE_TOY = 0.3f;
    static constexpr float WORD_RISE = 0.3f;
    static constexpr float WORD_TIME = 0.4f;
    static constexpr float WORD_SHOWN_TIME = 1.2f;
    // The shown toy is drawn above the toys on the table while it is up and flying back.
    static constexpr int SHOWN_SORTING_BOOST = 20;
    // Idle seconds before the hand points at a toy not yet shown (as long as the rack's hand).
    static constexpr float HINT_WAIT = 7.0f;
    // Once every toy has been shown: the celebration, then the play-again button pops in and
    // pulses; a tap on it starts a new round on the host's first minigame.
    static constexpr float BUTTON_AFTER = 1.6f;
    static constexpr float BUTTON_POP_SECONDS = 0.45f;
    static constexpr float BUTTON_PULSE_SCALE = 1.08f;
    static constexpr float BUTTON_PULSE_SECONDS = 0.7f;
    static constexpr float BOUNCE_HEIGHT = 0.9f;
    static constexpr float BOUNCE_SECONDS = 0.5f;
    static constexpr float BOUNCE_STAGGER = 0.12f;
    static constexpr float BUTTON_HAND_TAP = 28.0f;  // reference pixels
    static constexpr float HINT_TAP_HEIGHT = 0.45f;
    static constexpr float HINT_TAP_SECONDS = 0.5f;

    eng::Ref<eng::GameObject> shoppingBag;
    eng::Ref<eng::GameObject> parentToys;
    eng::Ref<eng::GameObject> animationPosition;
    std::vector<eng::Ref<eng::GameObject>> positions;
    std::vector<eng::Ref<TableClothe>> clothes;
    eng::Ref<eng::TextLabel> textWord;
    std::shared_ptr<eng::AudioClip> audioClipShowClothe;
    // The hand that points at a toy for a child who waits; its fingertip is its origin.
    eng::Ref<eng::GameObject> handTuto;
    // The round's end: confetti and a cheer, and the play-again button of the table's panel with
    // the hand that taps on it (a UI image of its own, drawn over the button).
    eng::Ref<eng::ParticleSystem> particleSystemConfetti;
    std::shared_ptr<eng::AudioClip> audioClipYei;
    eng::Ref<eng::GameObject> playAgainButton;
    eng::Ref<eng::GameObject> playAgainHand;
    eng::Vec3 textOriginPosition{0, 0, 0};
    bool isShowToy = false;
    int lastToyID = 0;
    eng::Ref<TableClothe> lastToy;

    void Init() override;
    void Restart() override {}
    void Exit() override;

    eng::Sequence createClothe();
    void onTouchClothe(int id, TableClothe* tableClothe);
    void animationUp();
    void hideText();
    // After HINT_WAIT s without a touch the hand taps on a toy the child has not touched yet; the
    // next touch anywhere hides it and starts the wait over.
    eng::Sequence playTuto();
    // Every toy has had its show: confetti, a cheer, the toys bounce, then the button.
    eng::Sequence celebrate();
    // The play-again button: a fresh round (the rack on the main screen, the choice on the
    // practice screen).
    void playAgain();
    bool isRoundOver() const { return roundOver_; }

    void start() override;
    void update() override;

private:
    void createToy(int positionIndex, int id);
    // Ends a show at once: the table is being left while a toy is up or on its way back.
    void endShowNow();
    void lowerShownToy();
    eng::GameObject* mainCamera() const;

    void hideHand();
    eng::GameObject* untouchedToy() const;
    bool everyToyShown() const;
    void endRoundIfAllShown();
    void showPlayAgain();
    void hidePlayAgain();
    void tapOnPlayAgain();

    int lastToySortingOrder_ = 0;
    std::vector<eng::Ref<eng::GameObject>> touchedToys_;  // each toy that had a show
    bool roundOver_ = false;
    std::optional<eng::Vec2> handRest_;
};
