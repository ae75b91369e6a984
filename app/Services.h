// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace toyshop {

struct Options;

// Creates the engine services in the order the frame relies on.
void installServices(eng::World& world);
// The real window; null (with a message) when it cannot open.
std::unique_ptr<eng::Platform> makeWindowPlatform(const Options& o);

}  // namespace toyshop
