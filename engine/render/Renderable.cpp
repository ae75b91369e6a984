// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/render/Renderable.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace eng {

namespace {
// Numbers renderables in order of creation, and enters each in the world's render system when
// enabled, taking it out when disabled.
uint64_t nextSerial = 0;
}  // namespace

Renderable::Renderable() : serial_(nextSerial++) {}

int Renderable::cullingLayer() const { return gameObject()->layer(); }

void Renderable::onEnable() { world()->service<RenderSystem>().add(this); }

void Renderable::onDisable() {
    // With no render system found there is no list to leave.
    if (auto* rs = world()->findService<RenderSystem>()) rs->remove(this);
}

}  // namespace eng
