// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// The per-language text table (multilanguage-text.xml) read by the language manager, then every
// language shown on a localized label.
#include <stdexcept>

#include "FuzzSupport.h"
#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageText.h"
#include "engine/core/World.h"
#include "engine/ui/UIText.h"

// Loads the input through the language manager, steps a world once with a localized label in it,
// then switches languages while the label is alive and passes each text found through the
// line-break conversion. The manager is reset before and after, so its table does not outlive the
// input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchResources resources({});
    fuzz::quietLog();
    resources.write("Model/multilanguage-text.xml", data, size);

    using Model::MultilanguageManager;
    MultilanguageManager::resetForTests();
    {
        eng::World world(&fuzz::platform());
        MultilanguageManager::Init();
        eng::GameObject* label = world.createObject("Label");
        label->addComponent<eng::UIText>();
        // The name is set before the step, so the component has it when the world first runs it.
        label->addComponent<Model::MultilanguageText>()->nameID = "title_rack";
        world.step(1.0f / 60.0f);
        if (auto* manager = MultilanguageManager::instance.get()) {
            // The count itself is included, so one index below and one above the valid range are
            // tried: three languages give -1 to 3.
            for (int lang = -1; lang <= manager->languageCount(); ++lang) {
                manager->changeLanguage(lang);
                for (const char* id : {"title_rack", "title_checkout", "title_table", ""}) {
                    try {
                        (void)Model::MultilanguageText::withLineBreaks(manager->getText(id));
                    } catch (const std::out_of_range&) {
                    }
                }
            }
        }
    }
    MultilanguageManager::resetForTests();
    return 0;
}
