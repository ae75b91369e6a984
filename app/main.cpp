// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "app/App.h"

#include <cstdlib>  // says which C library this is
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifdef TOYSHOP_SANITIZE
#include "LeakSuppressions.h"

// The leak checker runs after SDL and the GL library have unloaded the drivers they opened, and a
// leak inside an unloaded library has no name to tell it from ours. The sanitizer build therefore
// keeps every library it loaded until the process ends, and ignores the few system libraries
// listed in tests/sanitizer/lsan.supp.
extern "C" int dlclose(void*) noexcept { return 0; }
extern "C" const char* __lsan_default_suppressions() { return LEAK_SUPPRESSIONS; }
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures are big blocks that come and go (rasterised on workers, uploaded, let go). From
    // this size on every block is a mapping of its own that goes back to the system when freed;
    // left to itself the allocator raises the limit after the first big free and keeps later
    // pictures in heaps that never shrink (18 MB more after two rounds of play).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    return toyshop::runApp(argc, argv);
}
