// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Model/MultilanguageText.h"

#include <stdexcept>

#include "Model/MultilanguageManager.h"

// Ties a label to one entry of the language manager's text table. start finds the label before it
// registers with the manager, because updateText writes to whatever label start found and does
// nothing without one. onDestroy takes the component off the manager again.
TOYSHOP_REGISTER_AS(Model::MultilanguageText, MultilanguageText)

namespace Model {

void MultilanguageText::describe(eng::Fields<MultilanguageText>& f) { f("nameID", &MultilanguageText::nameID); }

void MultilanguageText::start() {
    uiText = getComponent<eng::UIText>();
    // The world-space label is sought only when there is no UI text, so at most one of the two is
    // set.
    if (!uiText) worldText = getComponent<eng::TextLabel>();
    if (!uiText && !worldText)
        eng::Log::warning(gameObject()->path() + ": MultilanguageText: no text label on the object");
    auto* manager = MultilanguageManager::instance.get();
    if (!manager) {
        eng::Log::warning(gameObject()->path() + ": MultilanguageText \"" + nameID +
                          "\": no language manager; the designed text stays");
        return;
    }
    try {
        manager->addMultilanguageText(this);
    } catch (const std::out_of_range& e) {
        eng::Log::warning(gameObject()->path() + ": MultilanguageText: " + e.what() + "; the designed text stays");
    }
}

void MultilanguageText::onDestroy() {
    if (auto* manager = MultilanguageManager::instance.get()) manager->removeMultilanguageText(this);
}

std::string MultilanguageText::withLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end, or before any letter but n, is copied as it is. The four
        // characters a, backslash, n, b become three: a, a line break, b.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            // Steps over the n, which the line break has already replaced.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void MultilanguageText::updateText(const std::string& text) {
    std::string shown = withLineBreaks(text);
    if (uiText)
        uiText->setText(shown);
    else if (worldText)
        worldText->setText(shown);
}

}  // namespace Model
