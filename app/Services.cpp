#include "app/Services.h"

#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/SceneLoader.h"

namespace toyshop {

void installServices(eng::World& world) { world.service<eng::SceneManager>(); }

std::unique_ptr<eng::Platform> makeWindowPlatform(const Options& o) {
    eng::Log::warning("the window backend is not built in yet; running without a window");
    eng::HeadlessPlatform::Options h;
    h.width = o.width;
    h.height = o.height;
    h.dataDir = o.dataDir;
    return std::make_unique<eng::HeadlessPlatform>(h);
}

}  // namespace toyshop
