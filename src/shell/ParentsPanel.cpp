/*
 * Answers the buttons of the grown-ups' panel by passing the work on: music to the shared
 * MusicManager, the privacy text to MainModel, practice to another scene and quitting to the
 * platform. The music label holds no state of its own; showMusicState reads it from the manager
 * when the panel is enabled and after a toggle.
 */
#include "shell/ParentsPanel.h"

#include <exception>

#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageText.h"
#include "Model/MusicManager.h"
#include "engine/platform/Platform.h"
#include "motion/ModalAnimation.h"
#include "shell/GameControllerPractice.h"
#include "shell/MainModel.h"

TOYSHOP_REGISTER(ParentsPanel)

void ParentsPanel::describe(eng::Fields<ParentsPanel>& f) {
    f("musicLabel", &ParentsPanel::musicLabel);
    f("practiceScene", &ParentsPanel::practiceScene);
    f.op("toggleMusic", &ParentsPanel::toggleMusic);
    f.op("openPrivacyPolicy", &ParentsPanel::openPrivacyPolicy);
    f.op("openPractice", &ParentsPanel::openPractice);
    f.op("quit", &ParentsPanel::quit);
    f.op("close", &ParentsPanel::close);
}

void ParentsPanel::onEnable() { showMusicState(); }

void ParentsPanel::toggleMusic() {
    auto* music = Model::MusicManager::instance.get();
    if (!music) {
        eng::Log::warning(gameObject()->path() + ": ParentsPanel: no music manager to switch");
        return;
    }
    music->enabled(!music->isEnabled());
    showMusicState();
}

void ParentsPanel::showMusicState() {
    if (!musicLabel) return;
    auto* music = Model::MusicManager::instance.get();
    // A missing music manager reads as music off.
    bool on = music && music->isEnabled();
    // The button says what the music is now.
    std::string id = on ? "music_on" : "music_off";
    // The English text stays when there is no language manager, and also when the lookup throws,
    // since text is assigned only after both calls below have succeeded.
    std::string text = on ? "Music on" : "Music off";
    if (auto* languages = Model::MultilanguageManager::instance.get()) {
        try {
            text = Model::MultilanguageText::withLineBreaks(languages->getText(id));
        } catch (const std::exception&) {
            eng::Log::warning(gameObject()->path() + ": ParentsPanel: no text " + id + "; showing the English one");
        }
    }
    musicLabel->setText(text);
}

void ParentsPanel::openPrivacyPolicy() {
    if (MainModel::instance) MainModel::instance->openPrivatePolicy();
}

void ParentsPanel::openPractice(const std::string& minigame) {
    if (!practiceScene) {
        eng::Log::error(gameObject()->path() + ": ParentsPanel.practiceScene is not set; no practice screen to open");
        return;
    }
    eng::Log::info("parents' corner: practising " + minigame);
    // Set before load(), so the name is already in place when the practice screen comes up. It
    // goes through a static field because this panel holds no reference to the controller there.
    GameControllerPractice::startOn = minigame;
    practiceScene->load();
}

void ParentsPanel::quit() {
    eng::Log::info("parents' corner: quitting the game");
    if (eng::Platform* p = world()->platform()) p->requestQuit();
}

void ParentsPanel::close() { ModalAnimation::hidePanel(gameObject()); }
