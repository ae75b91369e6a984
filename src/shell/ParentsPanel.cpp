// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "shell/ParentsPanel.h"

#include <exception>

#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageText.h"
#include "Model/MusicManager.h"
#include "Model/ParentsSettings.h"
#include "engine/focus/Focus.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIImage.h"
#include "motion/ModalAnimation.h"
#include "shell/GameControllerPractice.h"
#include "shell/MainModel.h"

// Turns a grown-up's presses into changes of music, sounds, full screen, switch play and language,
// and draws the buttons to match. The panel keeps no copy of these choices: a toggle reads the
// present value from whatever holds it, writes the next one and calls showState, which reads them
// all again and dresses each button. showSwitch draws one on/off button and text finds its words,
// so both depend on the managers having been changed first. The practice, privacy, quit and close
// operations change no switch and redraw nothing.
TOYSHOP_REGISTER(ParentsPanel)

void ParentsPanel::describe(eng::Fields<ParentsPanel>& f) {
    f("musicLabel", &ParentsPanel::musicLabel);
    f("musicButton", &ParentsPanel::musicButton);
    f("soundsButton", &ParentsPanel::soundsButton);
    f("kioskButton", &ParentsPanel::kioskButton);
    f("switchPlayButton", &ParentsPanel::switchPlayButton);
    f("languageButtons", &ParentsPanel::languageButtons);
    f("onSprite", &ParentsPanel::onSprite);
    f("offSprite", &ParentsPanel::offSprite);
    f("chosenSprite", &ParentsPanel::chosenSprite);
    f("otherSprite", &ParentsPanel::otherSprite);
    f("practiceScene", &ParentsPanel::practiceScene);
    f.op("toggleMusic", &ParentsPanel::toggleMusic);
    f.op("toggleSounds", &ParentsPanel::toggleSounds);
    f.op("toggleKiosk", &ParentsPanel::toggleKiosk);
    f.op("toggleSwitchPlay", &ParentsPanel::toggleSwitchPlay);
    f.op("chooseLanguage", &ParentsPanel::chooseLanguage);
    f.op("openPrivacyPolicy", &ParentsPanel::openPrivacyPolicy);
    f.op("openPractice", &ParentsPanel::openPractice);
    f.op("quit", &ParentsPanel::quit);
    f.op("close", &ParentsPanel::close);
}

// The choices can change while the panel is hidden, so the buttons are drawn afresh each time it
// is enabled.
void ParentsPanel::onEnable() { showState(); }

void ParentsPanel::toggleMusic() {
    auto* music = Model::MusicManager::instance.get();
    // With no manager there is nothing to switch, and showState shows music as off.
    if (!music) {
        eng::Log::warning(gameObject()->path() + ": ParentsPanel: no music manager to switch");
        return;
    }
    music->enabled(!music->isEnabled());
    showState();
}

void ParentsPanel::toggleSounds() {
    Model::ParentsSettings::setSounds(*world(), !Model::ParentsSettings::soundsOn(*world()));
    showState();
}

void ParentsPanel::toggleKiosk() {
    Model::ParentsSettings::setKiosk(*world(), !Model::ParentsSettings::kioskOn(*world()));
    showState();
}

void ParentsPanel::toggleSwitchPlay() {
    auto& focus = eng::Focus::of(*world());
    // Steps through 0 to MAX_SWITCH_SECONDS and wraps to 0, which means off. The + 1 in the
    // divisor keeps the maximum itself reachable: with a maximum of 5, 4 gives 5, and 5 gives 6 %
    // 6 = 0.
    const int next = (focus.switchSeconds() + 1) % (eng::Focus::MAX_SWITCH_SECONDS + 1);
    focus.setSwitchSeconds(next, true);
    eng::Log::info("parents' corner: switch play " + (next ? "every " + std::to_string(next) + " s" : std::string("off")));
    showState();
}

void ParentsPanel::chooseLanguage(int lang) {
    auto* languages = Model::MultilanguageManager::instance.get();
    if (!languages) {
        eng::Log::warning(gameObject()->path() + ": ParentsPanel: no language manager to choose a language with");
        return;
    }
    // Must come before showState, which asks the manager for the words and for the language to
    // mark.
    languages->chooseLanguage(lang);
    eng::Log::info("parents' corner: language " + std::to_string(lang));
    showState();
}

// Falls back to the given English words when there is no language manager or when the lookup
// throws, so a missing text costs a warning and not the whole panel.
std::string ParentsPanel::text(const std::string& id, const std::string& english) const {
    if (auto* languages = Model::MultilanguageManager::instance.get()) {
        try {
            return Model::MultilanguageText::withLineBreaks(languages->getText(id));
        } catch (const std::exception&) {
            eng::Log::warning(gameObject()->path() + ": ParentsPanel: no text " + id + "; showing the English one");
        }
    }
    return english;
}

// Each switch says what it is now, in words, colour and icon.
void ParentsPanel::showSwitch(eng::GameObject* button, eng::UIText* label, bool on, const std::string& onId,
                              const std::string& offId, const std::string& onText, const std::string& offText) {
    // Only the music switch passes a label of its own; the others pass null and use the button's
    // child. An unset musicLabel is found the same way.
    if (!label && button)
        if (eng::GameObject* l = button->findChild("Label")) label = l->getComponent<eng::UIText>();
    if (label) label->setText(on ? text(onId, onText) : text(offId, offText));
    // The label is already written by now, so one passed in without a button still shows the right
    // words.
    if (!button) return;
    // Both sprites are needed: with only one set, one of the two states would be given an empty
    // sprite.
    if (auto* image = button->getComponent<eng::UIImage>(); image && onSprite && offSprite)
        image->setSprite(on ? onSprite : offSprite);
    if (eng::GameObject* cross = button->findChild("Cross")) cross->setActive(!on);
}

void ParentsPanel::showState() {
    auto* music = Model::MusicManager::instance.get();
    // A missing music manager counts as off.
    showSwitch(musicButton.get(), musicLabel.get(), music && music->isEnabled(), "music_on", "music_off", "Music on",
               "Music off");
    showSwitch(soundsButton.get(), nullptr, Model::ParentsSettings::soundsOn(*world()), "sounds_on", "sounds_off",
               "Sounds and voices on", "Sounds and voices off");
    showSwitch(kioskButton.get(), nullptr, Model::ParentsSettings::kioskOn(*world()), "kiosk_on", "kiosk_off",
               "Stay in full screen: on", "Stay in full screen: off");
    const int seconds = eng::Focus::of(*world()).switchSeconds();
    showSwitch(switchPlayButton.get(), nullptr, seconds > 0, "switch_play_on", "switch_play_off",
               "Switch play: every {s} s", "Switch play: off");
    // Runs after showSwitch, which has just written the label anew with its "{s}" mark: at 3
    // seconds, "every {s} s" becomes "every 3 s". Words without the mark, such as the English off
    // text, stay as they are.
    if (eng::GameObject* label = switchPlayButton ? switchPlayButton->findChild("Label") : nullptr)
        if (auto* shown = label->getComponent<eng::UIText>()) {
            std::string words = shown->getText();
            if (auto at = words.find("{s}"); at != std::string::npos) words.replace(at, 3, std::to_string(seconds));
            shown->setText(words);
        }
    auto* languages = Model::MultilanguageManager::instance.get();
    // Without a manager the English button is marked, matching the English fallback words.
    int spoken = languages ? languages->language() : Model::MultilanguageManager::ENG;
    for (size_t i = 0; i < languageButtons.size(); ++i) {
        // An empty entry is skipped but keeps its index, because the index is the language number.
        if (!languageButtons[i]) continue;
        if (auto* image = languageButtons[i]->getComponent<eng::UIImage>(); image && chosenSprite && otherSprite)
            image->setSprite(static_cast<int>(i) == spoken ? chosenSprite : otherSprite);
    }
}

void ParentsPanel::openPrivacyPolicy() {
    if (MainModel::instance) MainModel::instance->openPrivatePolicy();
}

void ParentsPanel::openPractice(const std::string& minigame) {
    // Checked before startOn is written, so a failed opening leaves no minigame name behind.
    if (!practiceScene) {
        eng::Log::error(gameObject()->path() + ": ParentsPanel.practiceScene is not set; no practice screen to open");
        return;
    }
    eng::Log::info("parents' corner: practising " + minigame);
    // Passed through a static member, and set before load() so that the name is in place by the
    // time the practice scene starts.
    GameControllerPractice::startOn = minigame;
    practiceScene->load();
}

void ParentsPanel::quit() {
    eng::Log::info("parents' corner: quitting the game");
    if (eng::Platform* p = world()->platform()) p->requestQuit();
}

void ParentsPanel::close() { ModalAnimation::hidePanel(gameObject()); }
