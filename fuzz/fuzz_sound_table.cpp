// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// The localized sound table (multilanguage-sounds.json) with the shipped voice clips behind it,
// then lookups of every group and position in every language.
#include <stdexcept>

#include "FuzzSupport.h"
#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageSounds.h"
#include "engine/core/World.h"

// Writes the input where the table is loaded from, starts the language manager and then the sound
// table in a fresh world, and sweeps the lookups past both ends of the expected ranges. The file
// must be written before Init, and both singletons are reset before and after so no input sees the
// last one's state.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchResources resources({"MultilangSounds"});
    fuzz::quietLog();
    resources.write("Model/multilanguage-sounds.json", data, size);

    using Model::MultilanguageManager;
    using Model::MultilanguageSounds;
    MultilanguageManager::resetForTests();
    MultilanguageSounds::resetForTests();
    {
        eng::World world(&fuzz::platform());
        MultilanguageManager::Init();
        MultilanguageSounds::Init();
        auto* table = MultilanguageSounds::instance.get();
        auto* manager = MultilanguageManager::instance.get();
        if (table && manager) {
            // A copy, so the unknown name added next does not alter the table under test.
            std::vector<std::string> groups = table->hashKeys;
            groups.push_back("no such group");
            for (int lang = -1; lang <= 2; ++lang) {
                manager->changeLanguage(lang);
                for (auto& group : groups)
                    for (int i = -1; i <= 8; ++i) {
                        // A missing entry may be reported by out_of_range; another exception type
                        // escapes and ends the run as a finding.
                        try {
                            (void)table->getSound(group, i);
                        } catch (const std::out_of_range&) {
                        }
                    }
            }
        }
    }
    MultilanguageSounds::resetForTests();
    MultilanguageManager::resetForTests();
    return 0;
}
