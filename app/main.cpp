#include "app/App.h"

#ifdef TOYSHOP_SANITIZE
#include "LeakSuppressions.h"

// The leak checker runs after SDL and the GL library have unloaded the drivers they opened, and a
// leak inside an unloaded library has no name to tell it from ours. The sanitizer build therefore
// keeps every library it loaded until the process ends, and ignores the few system libraries
// listed in tests/sanitizer/lsan.supp.
extern "C" int dlclose(void*) noexcept { return 0; }
extern "C" const char* __lsan_default_suppressions() { return LEAK_SUPPRESSIONS; }
#endif

int main(int argc, char** argv) { return toyshop::runApp(argc, argv); }
