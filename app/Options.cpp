#include "app/Options.h"

#include <cstdlib>
#include <string_view>

namespace toyshop {

const char* usage() {
    return "usage: toyshop [--headless] [--script FILE] [--seconds S] [--seed N] [--data-dir DIR]\n"
           "               [--window WxH] [--fullscreen] [--scene NAME] [--monkey]\n";
}

std::optional<std::string> parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            (void)what;
            return std::string(argv[++i]);
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--monkey") o.monkey = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--script" || a == "--data-dir" || a == "--scene" || a == "--seconds" || a == "--seed" ||
                 a == "--window") {
            auto v = value(argv[i]);
            if (!v) return std::string(a) + " needs a value";
            if (a == "--script") o.script = *v;
            else if (a == "--data-dir") o.dataDir = *v;
            else if (a == "--scene") o.scene = *v;
            else if (a == "--seconds") {
                char* end = nullptr;
                float s = std::strtof(v->c_str(), &end);
                if (*end || s < 0) return "--seconds needs a number of seconds, not " + *v;
                o.seconds = s;
            } else if (a == "--seed") {
                char* end = nullptr;
                unsigned long long s = std::strtoull(v->c_str(), &end, 10);
                if (*end || v->empty()) return "--seed needs a whole number, not " + *v;
                o.seed = s;
            } else if (a == "--window") {
                int w = 0, h = 0;
                char x = 0;
                if (std::sscanf(v->c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 320 || h < 200 ||
                    w > 16384 || h > 16384)
                    return "--window needs WIDTHxHEIGHT (at least 320x200), not " + *v;
                o.width = w;
                o.height = h;
            }
        } else {
            return "unknown option " + std::string(a);
        }
    }
    return std::nullopt;
}

}  // namespace toyshop
