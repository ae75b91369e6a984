/*
 * Holds the components that lead from one scene to another, and a button that opens a panel.
 * ChangeScene can be entered by a click, a scene operation or LoadScreen, and its LoadScene() runs
 * either at once or from the curtain's fade-out callback. Intro, LoadIntro and SceneLoader instead
 * run a sequence from start() that waits and then asks the SceneManager directly. The opening
 * waits of these sequences pass through Intro::waitOf, so one static switch cuts them to zero.
 */
#include "scenes/SceneChange.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"

using eng::Color;
using eng::GameObject;
using eng::Ref;
using eng::Sequence;

TOYSHOP_REGISTER(ChangeScene)
TOYSHOP_REGISTER(Intro)
TOYSHOP_REGISTER(LoadIntro)
TOYSHOP_REGISTER(SceneLoader)
TOYSHOP_REGISTER(LoadScreen)
TOYSHOP_REGISTER(OpenPanel)

namespace {

// Returns null when there is no button and none may be added, so callers that pass false must test
// the result.
eng::UIButton* buttonOf(GameObject* o, bool addIfMissing) {
    auto* b = o->getComponent<eng::UIButton>();
    if (!b && addIfMissing) b = o->addComponent<eng::UIButton>();
    return b;
}

// Adds a source of its own for the click, with playOnAwake off so that the clip waits for play().
eng::AudioSource* clickSource(GameObject* o, const std::shared_ptr<eng::AudioClip>& clip) {
    auto* s = o->addComponent<eng::AudioSource>();
    s->playOnAwake = false;
    s->setClip(clip);
    return s;
}

}  // namespace

// ---- ChangeScene --------------------------------------------------------------------------

void ChangeScene::describe(eng::Fields<ChangeScene>& f) {
    f("sceneName", &ChangeScene::sceneName);
    f("runOnClick", &ChangeScene::runOnClick);
    f("hasFadeTransition", &ChangeScene::hasFadeTransition);
    f("fade", &ChangeScene::fade);
    f("beforeChange", &ChangeScene::beforeChange);
    f("sound", &ChangeScene::sound);
    // The casts pick one of the two load overloads, which scenes reach under separate names.
    f.op("load", static_cast<void (ChangeScene::*)()>(&ChangeScene::load));
    f.op("loadNamed", static_cast<void (ChangeScene::*)(const std::string&)>(&ChangeScene::load));
}

void ChangeScene::start() {
    // A button is added only when clicks should change the scene; otherwise load() is the way in.
    button = buttonOf(gameObject(), runOnClick);
    Ref<ChangeScene> self(this);
    if (hasFadeTransition) {
        FadeTransition* tmpl = fade ? fade->getComponent<FadeTransition>() : nullptr;
        if (!tmpl) {
            eng::Log::error(gameObject()->path() + ": " + NO_CURTAIN);
            broken_ = true;
        } else {
            // Each ChangeScene gets its own copy of the curtain, because a curtain holds a single
            // fade-out callback and a shared one would load only the scene of the last to
            // register.
            GameObject* copy = eng::instantiate(fade.get(), nullptr, fade->transform()->position());
            copy->transform()->setEulerAngles({0, 0, 0});
            fade = copy;
            curtain_ = copy->getComponent<FadeTransition>();
            // The click merely starts the fade; the scene change waits for this callback, when the
            // screen is covered.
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
    if (sound) audio = clickSource(gameObject(), sound);
}

// The name is read only when LoadScene() runs, so a second call while the curtain is closing
// replaces the scene it will load.
void ChangeScene::load(const std::string& name) {
    sceneName = name;
    load();
}

void ChangeScene::load() {
    if (hasFadeTransition) {
        // Until start() has made the curtain, or when its template is missing, a faded load is
        // ignored and makes no click.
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
    // Listeners run before the load is requested, while sceneName can still be changed.
    beforeChange.invoke();
    eng::SceneManager::of(*world()).loadScene(sceneName);
}

// ---- Intro --------------------------------------------------------------------------------

void Intro::describe(eng::Fields<Intro>& f) { f("loadingSprite", &Intro::loadingSprite); }

void Intro::start() { startSequence("changeScene", &Intro::changeScene); }

void Intro::showLoading() {
    if (loadingSprite) loadingSprite->setActive(true);
}

Sequence Intro::changeScene() {
    // Waits 5.9 s, or 0 when the waits are skipped.
    co_await eng::wait(waitOf(ANIM_DURATION));
    eng::SceneManager::of(*world()).loadScene(1);
}

// ---- LoadIntro ----------------------------------------------------------------------------

void LoadIntro::describe(eng::Fields<LoadIntro>& f) {
    f("scene", &LoadIntro::scene);
    f("LoadingText", &LoadIntro::LoadingText);
}

void LoadIntro::start() { startSequence("LoadNewScene", &LoadIntro::LoadNewScene); }

Sequence LoadIntro::LoadNewScene() {
    co_await eng::wait(Intro::waitOf(4.0f));
    // The text runs as a sequence of its own, so it keeps changing while this one checks the load
    // every 0.1 s.
    startSequence("LoadingAnimation", &LoadIntro::LoadingAnimation);
    eng::Operation op = eng::SceneManager::of(*world()).loadSceneAsync(scene);
    while (!op->done) co_await eng::wait(0.1f);
}

// Fades the label to opaque black over one second while the text steps every 0.2 s, a full round
// of four texts taking 0.8 s. The loop has no exit of its own, and the label is tested again after
// each wait.
Sequence LoadIntro::LoadingAnimation() {
    if (LoadingText) eng::Tweens::of(*world()).color(LoadingText.get(), Color{0, 0, 0, 1}, 1.0f);
    if (LoadingText) LoadingText->setText("Loading");
    co_await eng::wait(0.2f);
    for (;;) {
        for (const char* t : {"Loading.", "Loading..", "Loading...", "Loading"}) {
            if (LoadingText) LoadingText->setText(t);
            co_await eng::wait(0.2f);
        }
    }
}

// ---- SceneLoader --------------------------------------------------------------------------

void SceneLoader::describe(eng::Fields<SceneLoader>& f) {
    f("scene", &SceneLoader::scene);
    f("loadingText", &SceneLoader::loadingText);
}

// A triangle wave with a period of 2 s: t = 7.25 leaves 1.25, which lies 0.25 from the peak at 1
// and gives 0.75.
float SceneLoader::pulse(double t) { return static_cast<float>(1.0 - std::abs(std::fmod(t, 2.0) - 1.0)); }

void SceneLoader::start() {
    loadScene = true;
    startSequence("LoadNewScene", &SceneLoader::LoadNewScene);
}

void SceneLoader::update() {
    if (!loadScene || !loadingText) return;
    Color c = loadingText->color;
    // Only alpha is replaced, so the sprite keeps its tint. The phase follows world time, not the
    // moment this screen started.
    c.a = pulse(world()->time());
    loadingText->color = c;
}

// Checks the load once per frame, while update() goes on pulsing the sprite.
Sequence SceneLoader::LoadNewScene() {
    co_await eng::wait(Intro::waitOf(1.5f));
    eng::Operation op = eng::SceneManager::of(*world()).loadSceneAsync(scene);
    while (!op->done) co_await eng::nextFrame();
}

// ---- LoadScreen ---------------------------------------------------------------------------

void LoadScreen::describe(eng::Fields<LoadScreen>& f) { f("onHide", &LoadScreen::onHide); }

void LoadScreen::start() {
    image = getComponent<eng::UIImage>();
    changeScene = getComponent<ChangeScene>();
    // fade() takes the logo's red, green and blue from this copy, so a later tint is overwritten
    // there.
    if (image) logoColor = image->color;
    std::vector<eng::UIImage*> all;
    gameObject()->getComponentsInChildren<eng::UIImage>(all, true);
    imageChilds.assign(all.begin(), all.end());
    startSequence("hide", &LoadScreen::hide);
}

void LoadScreen::fade(float alpha) {
    if (image) image->color = Color{logoColor.r, logoColor.g, logoColor.b, alpha};
    for (auto& i : imageChilds)
        if (i) i->color.a = alpha;
}

Sequence LoadScreen::hide() {
    co_await eng::wait(Intro::waitOf(0.5f));
    // With a curtain, load() returns as soon as the fade begins, so onHide runs while the screen
    // is still closing. It also runs when there is no ChangeScene.
    if (changeScene) changeScene->load();
    else eng::Log::error(gameObject()->path() + ": LoadScreen needs a ChangeScene on its object");
    onHide.invoke();
}

// ---- OpenPanel ----------------------------------------------------------------------------

void OpenPanel::describe(eng::Fields<OpenPanel>& f) {
    f("panel", &OpenPanel::panel);
    f("sound", &OpenPanel::sound);
    f.op("ShowPanel", &OpenPanel::ShowPanel);
}

void OpenPanel::start() {
    // The button is added if absent, so the result can be used below without a test.
    button = buttonOf(gameObject(), true);
    if (sound) audio = clickSource(gameObject(), sound);
    Ref<OpenPanel> self(this);
    button->onClick.addListener([self] {
        if (self) self->ShowPanel();
    });
}

// Serves both the click and the scene operation; the sound plays even when no panel is set.
void OpenPanel::ShowPanel() {
    if (panel) panel->setActive(true);
    if (sound && audio) audio->play();
}
