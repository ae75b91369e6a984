// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "scenes/ChangeScene.h"

#include "engine/core/Transform.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneButtons.h"

using eng::GameObject;
using eng::Ref;

// Loads a named scene from a button click or a call to load(), either directly or by way of a
// fade. With a fade, start() makes a copy of the curtain and registers LoadScene() as its fade-out
// callback, so a click or load() only begins the fade and the scene change follows from the
// curtain.
TOYSHOP_REGISTER(ChangeScene)

void ChangeScene::describe(eng::Fields<ChangeScene>& f) {
    f("sceneName", &ChangeScene::sceneName);
    f("runOnClick", &ChangeScene::runOnClick);
    f("hasFadeTransition", &ChangeScene::hasFadeTransition);
    f("fade", &ChangeScene::fade);
    f("beforeChange", &ChangeScene::beforeChange);
    f("sound", &ChangeScene::sound);
    // load is overloaded, so the casts choose which version each operation name is bound to.
    f.op("load", static_cast<void (ChangeScene::*)()>(&ChangeScene::load));
    f.op("loadNamed", static_cast<void (ChangeScene::*)(const std::string&)>(&ChangeScene::load));
}

void ChangeScene::start() {
    button = scenes::buttonOf(gameObject(), runOnClick);
    Ref<ChangeScene> self(this);
    if (hasFadeTransition) {
        FadeTransition* tmpl = fade ? fade->getComponent<FadeTransition>() : nullptr;
        if (!tmpl) {
            eng::Log::error(gameObject()->path() + ": " + NO_CURTAIN);
            // With no curtain to use, no click listener is added and load() returns early, so the
            // scene does not change.
            broken_ = true;
        } else {
            GameObject* copy = eng::instantiate(fade.get(), nullptr, fade->transform()->position());
            copy->transform()->setEulerAngles({0, 0, 0});
            // From here on fade refers to the copy; the template was needed only for the component
            // check and the position.
            fade = copy;
            curtain_ = copy->getComponent<FadeTransition>();
            curtain_->onFadeOut([self] {
                if (self) self->LoadScene();
            });
            if (runOnClick && button) button->onClick.addListener([self] {
                if (!self) return;
                if (self->curtain_) self->curtain_->BeginFade();
                self->playClick();
            });
        }
    } else if (runOnClick && button) {
        button->onClick.addListener([self] {
            if (!self) return;
            self->LoadScene();
            self->playClick();
        });
    }
    if (sound) audio = scenes::clickSource(gameObject(), sound);
}

void ChangeScene::load(const std::string& name) {
    sceneName = name;
    load();
}

void ChangeScene::load() {
    if (hasFadeTransition) {
        // The curtain is first set in start(), so a call before that does nothing, and no click is
        // played either.
        if (broken_ || !curtain_) return;
        curtain_->BeginFade();
    } else {
        LoadScene();
    }
    playClick();
}

void ChangeScene::playClick() {
    if (sound && audio) audio->play();
}

void ChangeScene::LoadScene() {
    // Listeners run before the load is requested, and sceneName is read after them, so a listener
    // can still change the destination.
    beforeChange.invoke();
    eng::SceneManager::of(*world()).loadScene(sceneName);
}
