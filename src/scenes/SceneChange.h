#pragma once
// The pieces that move the game from one scene to the next: a button that changes scene (behind
// a fade curtain and with a click sound when the scene says so), the intro's timer, two loading
// screens that load the next scene in the background, a logo screen, and a button that opens a
// panel.
#include <memory>
#include <string>
#include <vector>

#include "GameCommon.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "scenes/FadeTransition.h"

class ChangeScene : public eng::Component {
public:
    TOYSHOP_COMPONENT(ChangeScene)
    // sceneName, runOnClick, hasFadeTransition, fade, beforeChange, sound; operation load
    static void describe(eng::Fields<ChangeScene>& f);

    std::string sceneName;
    bool runOnClick = true;
    bool hasFadeTransition = false;
    // The curtain template in the scene; at start it points at this button's own copy.
    eng::Ref<eng::GameObject> fade;
    eng::SceneEvent beforeChange;
    std::shared_ptr<eng::AudioClip> sound;
    eng::Ref<eng::AudioSource> audio;
    eng::Ref<eng::UIButton> button;

    void load(const std::string& name);
    // Behind the curtain when there is one (the scene loads once it covers the screen), else now.
    void load();

    void start() override;
    bool wantsUpdate() const override { return false; }

    static constexpr const char* NO_CURTAIN = "Add FadeTransition obj, or unselect hasFadeTransition";

private:
    void LoadScene();
    void playClick();
    eng::Ref<FadeTransition> curtain_;
    bool broken_ = false;
};

// The intro: after its animation of ANIM_DURATION seconds, the next scene of the list.
class Intro : public eng::Component {
public:
    TOYSHOP_COMPONENT(Intro)
    static void describe(eng::Fields<Intro>& f);  // loadingSprite
    static constexpr float ANIM_DURATION = 5.9f;
    eng::Ref<eng::GameObject> loadingSprite;

    void start() override;
    bool wantsUpdate() const override { return false; }

    // Start-up measurements skip the timed waits of the start screens.
    static void skipWaits(bool on) { skipWaits_ = on; }
    static float waitOf(float seconds) { return skipWaits_ ? 0.0f : seconds; }

private:
    void showLoading();
    eng::Sequence changeScene();
    static inline bool skipWaits_ = false;
};

// A loading screen that, after 4 s, shows "Loading" with dots that come and go while the scene
// numbered `scene` loads in the background.
class LoadIntro : public eng::Component {
public:
    TOYSHOP_COMPONENT(LoadIntro)
    static void describe(eng::Fields<LoadIntro>& f);  // scene, LoadingText
    int scene = 0;
    eng::Ref<eng::TextLabel> LoadingText;

    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    eng::Sequence LoadNewScene();
    eng::Sequence LoadingAnimation();
};

// Design name: the loading screen, not the engine's scene-file loader.
// A loading screen whose sprite pulses (fades in for a second, out for the next) while the scene
// numbered `scene` loads in the background.
class SceneLoader : public eng::Component {
public:
    TOYSHOP_COMPONENT(SceneLoader)
    static void describe(eng::Fields<SceneLoader>& f);  // scene, loadingText
    bool loadScene = true;
    int scene = 0;
    eng::Ref<eng::SpriteRenderer> loadingText;

    // The pulse at t seconds: 0 at even seconds, 1 at odd ones.
    static float pulse(double t);

    void start() override;
    void update() override;

private:
    eng::Sequence LoadNewScene();
};

// Design name: it shows a logo; the loading is its ChangeScene's.
// A logo screen: after half a second it asks its ChangeScene to load and runs onHide.
class LoadScreen : public eng::Component {
public:
    TOYSHOP_COMPONENT(LoadScreen)
    static void describe(eng::Fields<LoadScreen>& f);  // onHide
    eng::Color logoColor;
    eng::Ref<eng::UIImage> image;
    eng::SceneEvent onHide;
    std::vector<eng::Ref<eng::UIImage>> imageChilds;
    eng::Ref<ChangeScene> changeScene;

    void start() override;
    bool wantsUpdate() const override { return false; }
    // The logo and every image below it at this opacity, each keeping its own colour.
    void fade(float alpha);

private:
    eng::Sequence hide();
};

// A button that shows a panel.
class OpenPanel : public eng::Component {
public:
    TOYSHOP_COMPONENT(OpenPanel)
    static void describe(eng::Fields<OpenPanel>& f);  // panel, sound; operation ShowPanel
    eng::Ref<eng::GameObject> panel;
    std::shared_ptr<eng::AudioClip> sound;
    eng::Ref<eng::AudioSource> audio;
    eng::Ref<eng::UIButton> button;

    void ShowPanel();
    void start() override;
    bool wantsUpdate() const override { return false; }
};
