// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "GameCommon.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/UIText.h"
#include "scenes/ChangeScene.h"

// What a grown-up finds behind the gate: the language (English, Español, Português), music on or
// off, sounds and voices on or off, staying in full screen (a kiosk), one-switch play, the privacy text,
// practising one minigame on the practice screen, and quitting the game. The choices are kept in
// the settings. Only the solved gate opens it.
//
// A switch is a button with a "Label" child and a "Cross" child: on, it wears `onSprite` and its
// icon shows plainly; off, it wears the muted `offSprite` and the cross lies over its icon. The
// language buttons wear `chosenSprite` for the language spoken now and `otherSprite` otherwise.
class ParentsPanel : public eng::Component {
public:
    TOYSHOP_COMPONENT(ParentsPanel)
    // musicLabel, musicButton, soundsButton, kioskButton, switchPlayButton, languageButtons, onSprite,
    // offSprite, chosenSprite, otherSprite, practiceScene; operations toggleMusic, toggleSounds,
    // toggleKiosk, toggleSwitchPlay,
    // chooseLanguage, openPrivacyPolicy, openPractice, quit, close
    static void describe(eng::Fields<ParentsPanel>& f);

    eng::Ref<eng::UIText> musicLabel;
    eng::Ref<eng::GameObject> musicButton;
    eng::Ref<eng::GameObject> soundsButton;
    eng::Ref<eng::GameObject> kioskButton;
    // One-switch play: off, or the ring's seconds a step.
    eng::Ref<eng::GameObject> switchPlayButton;
    // Entry i chooses language i.
    std::vector<eng::Ref<eng::GameObject>> languageButtons;
    std::shared_ptr<eng::Sprite> onSprite;
    std::shared_ptr<eng::Sprite> offSprite;
    std::shared_ptr<eng::Sprite> chosenSprite;
    std::shared_ptr<eng::Sprite> otherSprite;
    // Changes to the practice screen behind its curtain.
    eng::Ref<ChangeScene> practiceScene;

    void toggleMusic();
    void toggleSounds();
    void toggleKiosk();
    // Off, then a step every 1, 2, ... 5 seconds, then off again; kept in the settings.
    void toggleSwitchPlay();
    void chooseLanguage(int lang);
    void openPrivacyPolicy();
    // The practice screen, opened straight on the minigame whose object has this name.
    void openPractice(const std::string& minigame);
    void quit();
    void close();

    void onEnable() override;
    bool wantsUpdate() const override { return false; }

private:
    void showState();
    void showSwitch(eng::GameObject* button, eng::UIText* label, bool on, const std::string& onId,
                    const std::string& offId, const std::string& onText, const std::string& offText);
    std::string text(const std::string& id, const std::string& english) const;
};
