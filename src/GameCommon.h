#pragma once
// The engine names the game uses everywhere.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/Registry.h"

using eng::Color;
using eng::Component;
using eng::GameObject;
using eng::Ref;
using eng::Sequence;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;
