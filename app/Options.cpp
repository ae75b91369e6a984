/*
 * Turns the command line into Options, one argument at a time, stopping at the first mistake with
 * a message for the user. Numbers pass through two strict readers that refuse what the standard
 * conversions would let by, and ranges are checked before any narrowing cast. Options read before
 * a mistake stay written in the result, and a repeated option overwrites its earlier value.
 */
#include "app/Options.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace toyshop {

namespace {

// Digits only, no sign, no space, no more than `max`.
std::optional<uint64_t> wholeNumber(const std::string& s, uint64_t max) {
    // The largest 64-bit number has 20 digits, so anything longer is refused unread, leading zeros
    // included.
    if (s.empty() || s.size() > 20) return std::nullopt;
    uint64_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        uint64_t d = static_cast<uint64_t>(c - '0');
        // Tests the next step before taking it, so n can neither pass max nor wrap round. With max
        // 7680 and n 768, a digit 0 gives the limit 768 and passes, while a digit 1 gives 767 and
        // is refused. It needs max to be at least 9, or max - d would wrap.
        if (n > (max - d) / 10) return std::nullopt;
        n = n * 10 + d;
    }
    return n;
}

// A finite number of at least 0 written out in full ("2", "0.5", "1e3"); no inf, nan or hex.
std::optional<double> plainNumber(const std::string& s) {
    // Letting through only these characters is what keeps strtod from reading "inf", "nan" or
    // "0x10". A sign may still stand inside, for an exponent such as "1e-3".
    if (s.empty() || s.find_first_not_of("0123456789.eE+-") != std::string::npos || s[0] == '-' || s[0] == '+')
        return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // strtod stops where the number ends, so "1-2" leaves "-2" behind and is refused, and "."
    // converts nothing and fails the same way. "1e999" becomes infinite and falls to isfinite.
    if (*end || !std::isfinite(d) || d < 0) return std::nullopt;
    return d;
}

}  // namespace

const char* usage() {
    return "usage: toyshop [--headless] [--script FILE] [--seconds S] [--seed N] [--data-dir DIR]\n"
           "               [--window WxH] [--fullscreen] [--scene NAME] [--monkey [--draw-every N]]\n"
           "               [--renderer auto|software|gpu]\n"
           "  --renderer  how the window is drawn: auto (the default) draws in software where the\n"
           "              machine has no GPU and on the GPU where it has one\n";
}

std::optional<std::string> parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            (void)what;
            // Moves the loop's own i on, so the value is not read again as an option. Whatever
            // comes next is taken, even if it starts with dashes.
            return std::string(argv[++i]);
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--monkey") o.monkey = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--script" || a == "--data-dir" || a == "--scene" || a == "--seconds" || a == "--seed" ||
                 a == "--window" || a == "--draw-every" || a == "--renderer") {
            auto v = value(argv[i]);
            if (!v) return std::string(a) + " needs a value";
            if (a == "--script") o.script = *v;
            else if (a == "--data-dir") o.dataDir = *v;
            else if (a == "--scene") o.scene = *v;
            else if (a == "--renderer") {
                if (*v != "auto" && *v != "software" && *v != "gpu")
                    return "--renderer needs auto, software or gpu, not " + *v;
                o.renderer = *v;
            }
            else if (a == "--seconds") {
                auto s = plainNumber(*v);
                // Compared as a double, before the cast to float could round the value.
                if (!s || *s > Options::MAX_SECONDS)
                    return "--seconds needs a number of seconds from 0 to " + std::to_string(static_cast<long long>(Options::MAX_SECONDS)) + ", not " + *v;
                o.seconds = static_cast<float>(*s);
            } else if (a == "--seed") {
                auto s = wholeNumber(*v, UINT64_MAX);
                if (!s) return "--seed needs a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not " + *v;
                o.seed = *s;
            } else if (a == "--draw-every") {
                auto n = wholeNumber(*v, 100000);
                if (!n || *n == 0) return "--draw-every needs a number of frames from 1 to 100000, not " + *v;
                o.drawEvery = static_cast<int>(*n);
            } else if (a == "--window") {
                // Splits at the first x: "1280x720" gives "1280" and "720". A second x ends up in
                // the height, where wholeNumber refuses it, and an empty side is refused too.
                auto x = v->find_first_of("xX");
                auto w = x == std::string::npos ? std::nullopt : wholeNumber(v->substr(0, x), Options::MAX_WIDTH);
                auto h = x == std::string::npos ? std::nullopt : wholeNumber(v->substr(x + 1), Options::MAX_HEIGHT);
                if (!w || !h || *w < 320 || *h < 200)
                    return "--window needs WIDTHxHEIGHT from 320x200 to " + std::to_string(Options::MAX_WIDTH) + "x" +
                           std::to_string(Options::MAX_HEIGHT) + ", not " + *v;
                o.width = static_cast<int>(*w);
                o.height = static_cast<int>(*h);
            }
        } else {
            return "unknown option " + std::string(a);
        }
    }
    return std::nullopt;
}

}  // namespace toyshop
