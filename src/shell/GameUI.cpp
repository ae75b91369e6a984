// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "shell/GameUI.h"

TOYSHOP_REGISTER(GameUI)
