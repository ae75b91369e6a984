// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "GameCommon.h"
#include "engine/ui/UIText.h"

namespace Helpers {

// Shows a long text on its object's label a page at a time: the text is wrapped at word
// boundaries to `charsPerLine` and cut into pages of `linesPerPage`; previous and next (scene
// operations, or the arrows' buttons) turn the pages, and `pageLabel` says "2 / 5". With
// linesPerPage 0 the whole text is one page. With `fitHeight` the label grows or shrinks to the
// height of its lines, so that it can be the content of a scroll view, which then shows its start.
// With `fitWidth` the lines are as wide as the label's rectangle, measured in its font, instead of
// `charsPerLine` characters.
class TextPager : public eng::Component {
public:
    TOYSHOP_COMPONENT(TextPager)
    // charsPerLine, linesPerPage, fitHeight, pageLabel, previousButton, nextButton; operations
    // previous, next
    static void describe(eng::Fields<TextPager>& f);

    int charsPerLine = 60;
    int linesPerPage = 12;
    bool fitHeight = false;
    bool fitWidth = false;
    eng::Ref<eng::UIText> pageLabel;
    eng::Ref<eng::GameObject> previousButton;
    eng::Ref<eng::GameObject> nextButton;

    void setText(const std::string& text);
    void previous();
    void next();
    int page() const { return page_; }
    int pageCount() const;

    // Lines of at most `width` characters (UTF-8 aware), broken at spaces where it can.
    static std::vector<std::string> wrap(const std::string& text, int width);
    // Lines no wider than `width` as `measure` sees them, broken at spaces where it can.
    static std::vector<std::string> wrapToWidth(const std::string& text, float width,
                                                const std::function<float(const std::string&)>& measure);

    bool wantsUpdate() const override { return false; }

private:
    void show();
    void fit(int lineCount);
    int perPage() const;
    std::vector<std::string> lines_;
    int page_ = 0;
};

}  // namespace Helpers
