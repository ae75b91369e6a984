// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// The settings file: what parses must write back to the same values, and a broken file must give
// defaults and be repaired by the next change.
#include <cstdlib>
#include <map>

#include "FuzzSupport.h"
#include "engine/platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchResources resources({});
    fuzz::quietLog();
    std::string input = fuzz::text(data, size);

    std::map<std::string, int> values;
    std::string error;
    bool parsed = eng::Settings::parse(input, values, error);
    if (parsed) {
        std::map<std::string, int> again;
        if (!eng::Settings::parse(eng::Settings::serialize(values), again, error) || again != values) std::abort();
    } else if (error.empty()) {
        std::abort();  // a rejected file always says why
    }

    resources.write("settings.txt", data, size);
    std::string file = resources.path("settings.txt");
    {
        eng::Settings store(file);
        // A file beyond the size a settings file may have is refused unread.
        bool fits = size <= eng::Settings::MAX_FILE_BYTES;
        if (parsed && fits && store.values() != values) std::abort();
        if ((!parsed || !fits) && !store.values().empty()) std::abort();
        store.set("fuzz_written", 1);
    }
    eng::Settings reread(file);
    if (reread.get("fuzz_written") != 1) std::abort();
    return 0;
}
