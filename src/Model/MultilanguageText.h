// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>

#include "GameCommon.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/UIText.h"

namespace Model {

// Fills the text label on its object with the text of `nameID` in the current language and
// follows later language changes.
class MultilanguageText : public eng::Component {
public:
    TOYSHOP_COMPONENT(MultilanguageText)
    static void describe(eng::Fields<MultilanguageText>& f);

private:
    // The label it fills: the UI text on the object, else its world-space text.
    eng::Ref<eng::UIText> uiText;
    eng::Ref<eng::TextLabel> worldText;

public:
    std::string nameID;

    // Turns every backslash-n pair into a line break and shows the result.
    void updateText(const std::string& text);
    static std::string withLineBreaks(const std::string& text);

    void start() override;
    void onDestroy() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace Model
