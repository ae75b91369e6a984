// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "app/Services.h"

#include "app/Options.h"
#include "engine/core/BackgroundTasks.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/focus/Focus.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/WebPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UiSystem.h"

namespace toyshop {

void installServices(eng::World& world) {
    // Within a phase the services run in the order they were made. The focus ring's fingers are
    // part of the frame's pointer events, so it comes before the input.
    world.addService<eng::Focus>();
    world.addService<eng::Input>();
    world.addService<eng::UIEvents>();
    world.addService<eng::Physics2D>();
    world.addService<eng::Tweens>();
    world.addService<eng::SkeletonSystem>();
    world.addService<eng::RenderSystem>();
    world.addService<eng::UiSystem>();
    world.addService<eng::SceneManager>();
    world.addService<eng::BackgroundTasks>();
}

std::unique_ptr<eng::Platform> makeWindowPlatform(const Options& o) {
    eng::SdlPlatform::Options w;
    w.width = o.width;
    w.height = o.height;
    w.fullscreen = o.fullscreen;
    // Either a script or the monkey is enough to turn fixed steps on.
    w.fixedStep = !o.script.empty() || o.monkey;
    w.dataDir = o.dataDir;
    using Renderer = eng::SdlPlatform::Renderer;
    // Any other word, a misspelt one included, ends up as Auto without a message.
    w.renderer = o.renderer == "software" ? Renderer::Software : o.renderer == "gpu" ? Renderer::Gpu : Renderer::Auto;
    w.iconFile = eng::Assets::instance().resolve("Model/sprites/icon/toyshop", eng::Assets::spriteExtensions());
#ifdef __EMSCRIPTEN__
    // The page's own storage; the window is the page's canvas.
    return eng::WebPlatform::create(w);
#else
    // A directory given in the options wins over the user's own.
    if (w.dataDir.empty()) {
        w.dataDir = eng::SdlPlatform::userDataDir();
    }
    return eng::SdlPlatform::create(w);
#endif
}

}  // namespace toyshop
