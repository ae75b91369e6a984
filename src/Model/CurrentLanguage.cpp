// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Model/CurrentLanguage.h"

#include "Model/MultilanguageManager.h"

namespace Model {

int currentLanguage() {
    auto* manager = MultilanguageManager::instance.get();
    return manager ? manager->language() : MultilanguageManager::ENG;
}

}  // namespace Model
