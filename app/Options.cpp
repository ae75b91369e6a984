// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "app/Options.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#ifndef TOYSHOP_VERSION
// Turns the command line into an Options value and writes the help, version and manual texts. One
// table, optionSpecs(), pairs each option's name and help with a function that checks its value
// and stores it; parseOptions finds the entry and calls that function, while helpText and manPage
// walk the same table in order. Errors travel as optional strings, empty for success. The first
// error ends the parsing, and what earlier options stored stays in the Options object. The
// fallback here names the version when the build defines none.
#define TOYSHOP_VERSION "unknown"
#endif

namespace toyshop {

namespace {

using Error = std::optional<std::string>;

// Digits only, no sign, no space, no more than `max`.
std::optional<uint64_t> wholeNumber(const std::string& s, uint64_t max) {
    // UINT64_MAX has 20 digits, so nothing longer can be in range; leading zeros count towards the
    // 20 too.
    if (s.empty() || s.size() > 20) return std::nullopt;
    uint64_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        uint64_t d = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, so that n * 10 + d can neither pass max nor wrap around. With
        // max 7680 and n 768, a next digit 0 passes (768 is not above 7680 / 10), but a 1 fails
        // (7679 / 10 is 767). max must be at least 9, or max - d could wrap.
        if (n > (max - d) / 10) return std::nullopt;
        n = n * 10 + d;
    }
    return n;
}

// A finite number of at least 0 written out in full ("2", "0.5", "1e3"); no inf, nan or hex.
std::optional<double> plainNumber(const std::string& s) {
    // strtod alone would also take "inf", "nan", "0x10" and leading spaces, so the characters are
    // limited first. The signs stay in the set for exponents such as "1e-3", which is why a
    // leading sign needs its own test.
    if (s.empty() || s.find_first_not_of("0123456789.eE+-") != std::string::npos || s[0] == '-' || s[0] == '+')
        return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // Text that strtod leaves over is an error, as in "1-2", where it stops at the minus, or ".",
    // where it converts nothing. "1e999" overflows to infinity and is refused as well.
    if (*end || !std::isfinite(d) || d < 0) return std::nullopt;
    return d;
}

// A switch that sets a flag, and an option whose value is kept as it is written.
auto on(bool Options::*flag) {
    // The member pointer is captured by value, so the function can outlive this call inside the
    // table.
    return [flag](Options& o, const std::string&) -> Error {
        o.*flag = true;
        return std::nullopt;
    };
}
auto text(std::string Options::*field) {
    return [field](Options& o, const std::string& v) -> Error {
        o.*field = v;
        return std::nullopt;
    };
}

Error takeSeconds(Options& o, const std::string& v) {
    auto s = plainNumber(v);
    // The limit itself is allowed. It is printed as an integer because to_string of a double would
    // add six decimals.
    if (!s || *s > Options::MAX_SECONDS)
        return "--seconds needs a number of seconds from 0 to " +
               std::to_string(static_cast<long long>(Options::MAX_SECONDS)) + ", not " + v;
    o.seconds = static_cast<float>(*s);
    return std::nullopt;
}

Error takeSeed(Options& o, const std::string& v) {
    auto s = wholeNumber(v, UINT64_MAX);
    if (!s) return "--seed needs a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not " + v;
    o.seed = *s;
    return std::nullopt;
}

Error takeDrawEvery(Options& o, const std::string& v) {
    auto n = wholeNumber(v, 100000);
    // 0 is refused because drawEvery uses it for "never draws"; the upper limit keeps the cast to
    // int in range.
    if (!n || *n == 0) return "--draw-every needs a number of frames from 1 to 100000, not " + v;
    o.drawEvery = static_cast<int>(*n);
    return std::nullopt;
}

Error takeWindow(Options& o, const std::string& v) {
    // Cuts at the first x: "1280x720" gives "1280" and "720". In "800x600x2" the second part is
    // "600x2", which wholeNumber refuses, and without an x both halves stay empty.
    auto x = v.find_first_of("xX");
    auto w = x == std::string::npos ? std::nullopt : wholeNumber(v.substr(0, x), Options::MAX_WIDTH);
    auto h = x == std::string::npos ? std::nullopt : wholeNumber(v.substr(x + 1), Options::MAX_HEIGHT);
    // The two emptiness tests must come first, since the size tests read the values.
    if (!w || !h || *w < 320 || *h < 200)
        return "--window needs WIDTHxHEIGHT from 320x200 to " + std::to_string(Options::MAX_WIDTH) + "x" +
               std::to_string(Options::MAX_HEIGHT) + ", not " + v;
    // Nothing is stored until both numbers have passed, so a refused size leaves the earlier one
    // whole.
    o.width = static_cast<int>(*w);
    o.height = static_cast<int>(*h);
    o.windowGiven = true;
    return std::nullopt;
}

// Whether a scene of that name exists is known once the scene list is read (App).
Error takeScene(Options& o, const std::string& v) {
    if (v.empty()) return std::string("--scene needs the name of a scene (Intro, Loading, Main, Practice), not an empty one");
    o.scene = v;
    return std::nullopt;
}

Error takeRenderer(Options& o, const std::string& v) {
    if (v != "auto" && v != "software" && v != "gpu") return "--renderer needs auto, software or gpu, not " + v;
    o.renderer = v;
    return std::nullopt;
}

// Matches whole names only; a shortened name is not found. The pointer leads into the static table
// and stays valid after the call, and nullptr means there is no such option.
const OptionSpec* find(std::string_view name) {
    for (auto& s : optionSpecs())
        if (name == s.name) return &s;
    return nullptr;
}

// "--window=WxH" or "--fullscreen", as the list and the man page show an option.
std::string synopsisOf(const OptionSpec& s) {
    return std::string("--") + s.name + (s.value ? std::string("=") + s.value : "");
}

// Words laid into lines of at most `width` characters, each after `indent` spaces.
std::string wrapped(const std::string& words, size_t indent, size_t width) {
    std::string out, line;
    size_t i = 0;
    while (i < words.size()) {
        size_t end = words.find(' ', i);
        if (end == std::string::npos) end = words.size();
        std::string word = words.substr(i, end - i);
        // The 1 is the space before the word. At indent 26 and width 79 a line holds 53
        // characters. A longer word is not split but gets a line of its own, and the test for an
        // empty line keeps a blank one from being written before it.
        if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
            out += std::string(indent, ' ') + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        // Steps over the space; after the last word this lands past the end and stops the loop.
        i = end + 1;
    }
    if (!line.empty()) out += std::string(indent, ' ') + line + "\n";
    return out;
}

// Roff takes a line starting with "." or "'" as a request, and "\" and "-" as its own.
std::string roff(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // "\&" prints nothing but keeps the dot or quote from being the first character of the line.
    // Only the start of s is looked at, so s has to be a single line.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

constexpr const char* ABOUT =
    "A toy shop play set for children of two to six: a clothes rack whose garments are dragged into a "
    "shopping cart, a checkout with a toy cash register, and a toy table where the bought items rise and "
    "say their names. There is no score and no failure; every touch answers with sound, motion and "
    "particles.";

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold pointers into it. A
// new entry here reaches the parser, the help and the manual page together.
const std::vector<OptionSpec>& optionSpecs() {
    // One line an option: its name, what it takes, what it does, and how its value is taken.
    static const std::vector<OptionSpec> specs = {
        {"fullscreen", nullptr, "Starts full screen (F11 goes in and out of it, Escape leaves it).", on(&Options::fullscreen)},
        {"kiosk", nullptr, "Starts full screen and stays there: F11, Escape and closing the window do nothing; only Quit in the grown-ups' corner ends the game (the corner's \"Stay in full screen\" switch keeps this for every start).", on(&Options::kiosk)},
        {"window", "WxH", "Opens a window of that size, from 320x200 to 7680x4320 (the default: 1280x720; headless runs: 1920x1080).", takeWindow},
        {"renderer", "auto|software|gpu", "How the window is drawn: auto (the default) draws in software where the machine has no GPU and on the GPU where it has one; the log says which and why.", takeRenderer},
        {"data-dir", "DIR", "Keeps the settings and the log in DIR instead of the per-user folders.", text(&Options::dataDir)},
        {"scene", "NAME", "Starts on the named scene of the list (Intro, Loading, Main, Practice) instead of the intro.", takeScene},
        {"headless", nullptr, "Runs without a window or sound, on a fixed clock of 1/60 s a frame; exits 1 if an error was logged.", on(&Options::headless)},
        {"seconds", "S", "Runs S seconds of game time, then quits.", takeSeconds},
        {"script", "FILE", "Plays the scenario FILE (one command a line), headless or in the window, then quits; exits 1 when an expectation fails.", text(&Options::script)},
        {"seed", "N", "Seeds the random draws with N (scripted and headless runs use 0).", takeSeed},
        {"monkey", nullptr, "Plays by itself with random touches, frantic and childlike, then plays the main screen through.", on(&Options::monkey)},
        {"monkey-grownup", nullptr, "Plays as --monkey does, and now and then as a grown-up in the parents' corner: the gate answered, the panel's buttons pressed at random (never Quit), the privacy text fetched from a server of its own on this machine.", [](Options& o, const std::string&) -> Error {
             // Sets both flags, so --monkey-grownup works without --monkey beside it.
             o.monkey = o.monkeyGrownUp = true;
             return std::nullopt;
         }},
        {"switch", nullptr, "One-switch play: the focus ring steps on by itself (every 2 s, or as the parents' panel set it) and one press of anything touches what it is on.", on(&Options::switchPlay)},
        {"draw-every", "N", "With --monkey --headless, draws a frame every N frames, so a picture that cannot be drawn is found.", takeDrawEvery},
        {"help", nullptr, "Prints this help and quits.", on(&Options::help)},
        {"version", nullptr, "Prints the name and version and quits.", on(&Options::version)},
    };
    return specs;
}

std::optional<std::string> parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Has to be handled before the general test below, which would refuse it as an unexpected
        // argument.
        if (a == "--") {
            // What follows would be file names, and the game takes none.
            if (i + 1 < argc) return "unexpected argument " + std::string(argv[i + 1]);
            break;
        }
        if (a == "-h") a = "--help";
        if (a.substr(0, 2) != "--" || a.size() == 2) return "unexpected argument " + std::string(a);
        std::string_view name = a.substr(2);
        // Empty means that no value was joined on, which differs from an empty value: "--scene="
        // carries an empty string and is refused by takeScene, whereas "--scene" takes the next
        // argument.
        std::optional<std::string> value;
        if (auto eq = name.find('='); eq != std::string_view::npos) {
            // The value is copied before name is cut, because both come from the same view. Only
            // the first '=' divides, so "--data-dir=a=b" gives the value "a=b".
            value = std::string(name.substr(eq + 1));
            name = name.substr(0, eq);
        }
        const OptionSpec* spec = find(name);
        if (!spec) return "unknown option --" + std::string(name);
        // Even an empty value is one too many here: "--headless=" is an error.
        if (!spec->value && value) return "--" + std::string(name) + " takes no value";
        if (spec->value && !value) {
            if (i + 1 >= argc) return "--" + std::string(name) + " needs a value";
            // Takes the next argument whatever it looks like, so "--script --seed" names a file
            // called "--seed". Moving i on keeps it from being read again as an option.
            value = argv[++i];
        }
        // Options are applied in the order given, so when one with a value is repeated the last
        // value stands.
        if (auto err = spec->take(o, value.value_or(""))) return err;
    }
    return std::nullopt;
}

const char* usage() { return "usage: toyshop [OPTION]...\nTry 'toyshop --help' for more information.\n"; }

std::string helpText() {
    std::string out = "Usage: toyshop [OPTION]...\n" + wrapped(ABOUT, 0, 79) + "\n";
    for (auto& s : optionSpecs()) {
        std::string first = "  " + synopsisOf(s);
        std::string help = wrapped(s.help, 26, 79);
        // The help starts in column 26. "  --seed=N" is 10 characters and gets 16 spaces; the
        // indent that wrapped put on the first line is cut off, as the name fills that place. A
        // name of 25 characters or more, such as the 30 of "  --renderer=auto|software|gpu",
        // stands on its own line with the help below it.
        if (first.size() < 25) out += first + std::string(26 - first.size(), ' ') + help.substr(26);
        else out += first + "\n" + help;
    }
    out += "\nA value may follow its option (--window 1920x1080) or be joined to it by '='.\n"
           "Each session's log is written to $XDG_STATE_HOME/toyshop/toyshop.log\n"
           "(~/.local/state/toyshop/toyshop.log), or to toyshop.log in --data-dir's folder.\n";
    return out;
}

std::string versionText() { return std::string("toyshop ") + TOYSHOP_VERSION + "\n"; }

std::string manPage() {
    // The empty argument is the place of the page's date.
    std::string out = std::string(".TH TOYSHOP 6 \"\" \"toyshop ") + TOYSHOP_VERSION + "\" \"Games\"\n";
    out += ".SH NAME\ntoyshop \\- a toy shop play set for small children\n";
    out += ".SH SYNOPSIS\n.B toyshop\n[\\fIOPTION\\fR]...\n";
    out += ".SH DESCRIPTION\n" + roff(ABOUT) + "\n.PP\n" +
           roff("An option's value may follow it or be joined to it with '='; -- ends the options.") + "\n";
    out += ".SH OPTIONS\n";
    for (auto& s : optionSpecs()) {
        out += ".TP\n.B " + roff(std::string("--") + s.name);
        // The .B request sets the line in bold, so the font goes back to roman for the "=" and to
        // italic for the value.
        if (s.value) out += "\\fR=\\fI" + roff(s.value) + "\\fR";
        // The help begins a line of its own, where a leading dot would be read as a request, so it
        // has to go through roff.
        out += "\n" + roff(s.help) + "\n";
    }
    out += ".SH FILES\n.TP\n.I $XDG_STATE_HOME/toyshop/toyshop.log\n" +
           roff("The log of the latest session (~/.local/state/toyshop/ when XDG_STATE_HOME is not set, "
                "the --data-dir folder when one is given); toyshop.log.1 holds the one before.") +
           "\n.TP\n.I $XDG_DATA_HOME/toyshop/toyshop/\n" +
           roff("The settings (settings.txt, config.txt) and the usage steps (analytics.jsonl).") +
           "\n.TP\n.I /usr/share/toyshop/resources\n" + roff("The scenes, pictures, sounds and fonts.") + "\n";
    out += ".SH ENVIRONMENT\n.TP\n.B TOYSHOP_RESOURCES\n" + roff("Reads the resources from this folder instead.") +
           "\n.TP\n.B SDL_AUDIODRIVER\n" + roff("The sound driver (dummy: none).") + "\n";
    out += ".SH EXIT STATUS\n" + roff("0 when the run went well, 1 when an error was logged or a scenario's expectation "
                                       "failed, 2 for a wrong command line.") + "\n";
    return out;
}

}  // namespace toyshop
