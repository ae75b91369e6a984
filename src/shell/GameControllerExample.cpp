// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "shell/GameControllerExample.h"

TOYSHOP_REGISTER(GameControllerExample)
