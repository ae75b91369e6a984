// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// The engine headers nearly every game component needs. Headers name engine types with
// `eng::`; a .cpp may bring the names it uses in with `using eng::Vec2;` after its includes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/Registry.h"

