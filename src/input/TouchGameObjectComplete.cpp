// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "input/TouchGameObjectComplete.h"

TOYSHOP_REGISTER(TouchGameObjectComplete)
