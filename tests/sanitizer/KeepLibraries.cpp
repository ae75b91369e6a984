// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// The tests that draw through GL (the GPU's kept frame) load Mesa's drivers as the window does:
// the sanitizer build of the tests keeps every library loaded to the end and ignores the system
// libraries' own leaks, as app/main.cpp does for the game.
#ifdef TOYSHOP_SANITIZE
#include "LeakSuppressions.h"

extern "C" int dlclose(void*) noexcept { return 0; }
extern "C" const char* __lsan_default_suppressions() { return LEAK_SUPPRESSIONS; }
#endif
