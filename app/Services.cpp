#include "app/Services.h"

#include <SDL.h>

#include <cstdlib>

#include "app/Options.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneLoader.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UiSystem.h"

namespace toyshop {

void installServices(eng::World& world) {
    // Within a phase the services run in the order they were made.
    world.service<eng::Input>();
    world.service<eng::UIEvents>();
    world.service<eng::Physics2D>();
    world.service<eng::Tweens>();
    world.service<eng::SkeletonSystem>();
    world.service<eng::RenderSystem>();
    world.service<eng::UiSystem>();
    world.service<eng::SceneManager>();
}

std::unique_ptr<eng::Platform> makeWindowPlatform(const Options& o) {
    eng::SdlPlatform::Options w;
    w.width = o.width;
    w.height = o.height;
    w.fullscreen = o.fullscreen;
    w.fixedStep = !o.script.empty() || o.monkey;
    w.dataDir = o.dataDir;
    w.iconFile = eng::Assets::instance().resolve("Model/sprites/icon/toyshop", eng::Assets::spriteExtensions());
    if (w.dataDir.empty()) {
        if (char* pref = SDL_GetPrefPath("toyshop", "toyshop")) {
            w.dataDir = pref;
            SDL_free(pref);
        } else {
            auto env = [](const char* name) {
                const char* v = std::getenv(name);
                return std::string(name) + (v ? "=" + std::string(v) : " unset");
            };
            eng::Log::warning(std::string("settings: no per-user data folder (") + SDL_GetError() + "; tried " +
                              env("XDG_DATA_HOME") + ", " + env("HOME") +
                              "); settings last only until the game closes (--data-dir DIR keeps them)");
        }
    }
    return eng::SdlPlatform::create(w);
}

}  // namespace toyshop
