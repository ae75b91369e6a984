// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// The localized string table (multilanguage-strings.json), then lookups of every group and
// position in every language, and of what is not there.
#include <stdexcept>

#include "FuzzSupport.h"
#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageStrings.h"
#include "engine/core/World.h"

// Puts the input in place as the string table, starts the manager and the table in a new world,
// and looks up texts under languages taken from the parsed data itself. Both singletons are reset
// around the run, the last time after the world has gone, so each input starts afresh.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchResources resources({});
    fuzz::quietLog();
    resources.write("Model/multilanguage-strings.json", data, size);

    using Model::MultilanguageManager;
    using Model::MultilanguageStrings;
    MultilanguageManager::resetForTests();
    MultilanguageStrings::resetForTests();
    {
        eng::World world(&fuzz::platform());
        MultilanguageManager::Init();
        MultilanguageStrings::Init();
        auto* table = MultilanguageStrings::instance.get();
        auto* manager = MultilanguageManager::instance.get();
        // Without both instances there is nothing to look up, and the input ends here.
        if (table && manager) {
            std::vector<std::string> groups = table->hashNames;
            groups.push_back("no such group");
            // The cast keeps the comparison signed; against an unsigned size, -1 would turn huge
            // and the loop would never start. Two languages give -1, 0, 1 and 2.
            for (int lang = -1; lang <= static_cast<int>(table->json.laguages.size()); ++lang) {
                manager->changeLanguage(lang);
                for (auto& group : groups)
                    for (int i = -1; i <= 4; ++i) {
                        try {
                            (void)table->getText(group, i);
                        } catch (const std::out_of_range&) {
                        }
                    }
            }
        }
    }
    MultilanguageStrings::resetForTests();
    MultilanguageManager::resetForTests();
    return 0;
}
