// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "scenes/AppStart.h"

#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageSounds.h"
#include "Model/MultilanguageStrings.h"
#include "Model/ParentsSettings.h"
#include "input/TouchHandlerExtended.h"

// Calls the start-up functions from awake(), the four Init() calls first and ParentsSettings last,
// applied to the current world. startServices() is static, so it can also run without a component.
TOYSHOP_REGISTER(AppStart)

void AppStart::awake() { startServices(); }

void AppStart::startServices() {
    Model::MultilanguageManager::Init();
    Model::MultilanguageSounds::Init();
    Model::MultilanguageStrings::Init();
    TouchHandlerExtended::Init();
    Model::ParentsSettings::apply(eng::World::current());
}
