// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// A test on the real main screen, built as the game builds it, with a finger that presses at a
// world point. No error may be logged during the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GameTestSetup.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

struct MainSceneFixture : ::testing::Test {
    TestWorld tw;

    // Derived fixtures call this first and stop on a fatal failure (HasFatalFailure()).
    void SetUp() override {
        startGameWorld(tw.world());
        ASSERT_TRUE(buildMainScene(tw.world()));
    }
    void TearDown() override { expectNoErrorsLogged(); }

    eng::GameObject* find(const std::string& path) {
        eng::GameObject* o = tw.world().findAny(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Finger `id` goes down, moves or lifts at a world point as the main camera shows it, then
    // `frames` frames run.
    void finger(eng::RawPointerEvent::Kind k, int64_t id, eng::Vec2 at, int frames = 1) {
        eng::Vec3 s = eng::Camera::main()->worldToScreenPoint({at.x, at.y, 0});
        tw.platform.push({k, id, s.x, static_cast<float>(tw.platform.screenHeight()) - s.y});
        tw.frames(frames);
    }
};
