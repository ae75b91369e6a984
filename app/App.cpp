#include "app/App.h"

#include <cstdio>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"

namespace toyshop {

int runApp(int argc, char** argv) {
    (void)argc;
    eng::Assets::instance().setRoot(eng::Assets::locateRoot(argv[0]));
    eng::HeadlessPlatform::Options o;
    eng::HeadlessPlatform p(o);
    eng::Engine e(p);
    for (int i = 0; i < 60; ++i) e.frame();
    return 0;
}

}  // namespace toyshop
