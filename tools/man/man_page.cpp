// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// Prints the manual page toyshop(6), written from the game's option list.
#include <cstdio>

#include "app/Options.h"

int main() { return std::fputs(toyshop::manPage().c_str(), stdout) < 0 ? 1 : 0; }
