// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// A headless engine for tests: build objects in code or load a scene, step frames or seconds with
// the fixed 1/60 s clock, touch or click at world points, then read objects and logs. The engine's
// services are registered as the game registers them.
#include <memory>
#include <string>

#include "app/Services.h"
#include "engine/assets/Assets.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessPlatform.h"

// A clip that exists only by name and length: the headless audio device plays it for that long.
inline std::shared_ptr<eng::AudioClip> testClip(const std::string& name, float length) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = name;
    c->file = name + ".ogg";
    c->length = length;
    return c;
}

class TestWorld {
public:
    // A headless screen of w x h pixels, drawn into an image when `render` is set.
    static eng::HeadlessPlatform::Options screen(int w, int h, bool render = false) {
        eng::HeadlessPlatform::Options o;
        o.width = w;
        o.height = h;
        o.render = render;
        return o;
    }

    explicit TestWorld(eng::HeadlessPlatform::Options o = {}) : platform(o), engine(platform) {
        eng::Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);
        eng::Log::clear();
        eng::Log::setEcho(false);
        eng::Random::seed(0);
        toyshop::installServices(engine.world());
    }
    ~TestWorld() { eng::Log::setEcho(true); }

    eng::World& world() { return engine.world(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    eng::GameObject* create(const std::string& name, eng::GameObject* parent = nullptr) {
        return world().createObject(name, parent);
    }

    eng::HeadlessPlatform platform;
    eng::Engine engine;
};
