// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Helpers/TextPager.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScrollView.h"

// Breaks a text into lines and shows them a page at a time. setText wraps by measured width when
// fitWidth is set and a label and a rectangle of some width exist, otherwise by character count,
// and returns to the first page. previous and next move page_ within its range. All three end in
// show, which rebuilds the text, height, page label and buttons from lines_ and page_.
TOYSHOP_REGISTER_AS(Helpers::TextPager, TextPager)

namespace Helpers {

void TextPager::describe(eng::Fields<TextPager>& f) {
    f("charsPerLine", &TextPager::charsPerLine);
    f("linesPerPage", &TextPager::linesPerPage);
    f("fitHeight", &TextPager::fitHeight);
    f("fitWidth", &TextPager::fitWidth);
    f("pageLabel", &TextPager::pageLabel);
    f("previousButton", &TextPager::previousButton);
    f("nextButton", &TextPager::nextButton);
    f.op("previous", &TextPager::previous);
    f.op("next", &TextPager::next);
}

namespace {

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx, so a
// two-byte letter counts once.
size_t characters(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The byte length of the first n characters.
size_t bytesOf(const std::string& s, size_t n) {
    // Stops on the first byte of the character after the nth, so a cut here never splits one. A
    // shorter string gives its whole length.
    size_t i = 0;
    for (size_t seen = 0; i < s.size(); ++i) {
        if ((s[i] & 0xC0) != 0x80) {
            if (seen == n) break;
            ++seen;
        }
    }
    return i;
}

// Tabs become spaces; other control characters go.
std::string printable(const std::string& text) {
    std::string clean;
    // Bytes of multi-byte characters are negative where char is signed, hence the unsigned
    // comparison. A carriage return is dropped, so CRLF ends a line like a plain newline.
    for (char c : text)
        if (c == '\n' || c == '\t' || static_cast<unsigned char>(c) >= 0x20) clean += c == '\t' ? ' ' : c;
    return clean;
}

}  // namespace

std::vector<std::string> TextPager::wrap(const std::string& text, int width) {
    // A width below 1 would make the cut 0 and the loop below endless.
    size_t w = static_cast<size_t>(std::max(1, width));
    std::vector<std::string> out;
    std::string clean = printable(text);
    size_t start = 0;
    while (start <= clean.size()) {
        size_t end = clean.find('\n', start);
        std::string para = clean.substr(start, end == std::string::npos ? std::string::npos : end - start);
        while (characters(para) > w) {
            size_t cut = bytesOf(para, w);
            // The search includes the character just past the line, so "hello world" at width 5
            // breaks at the space at index 5. A space at index 0 is refused below, as it would
            // give an empty line.
            size_t space = para.rfind(' ', cut);
            size_t take = space != std::string::npos && space > 0 ? space : cut;
            out.push_back(para.substr(0, take));
            para = para.substr(take < para.size() && para[take] == ' ' ? take + 1 : take);
        }
        out.push_back(para);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

std::vector<std::string> TextPager::wrapToWidth(const std::string& text, float width,
                                                const std::function<float(const std::string&)>& measure) {
    // A line is looked for in the next WINDOW characters only, so a long paragraph costs what
    // its lines cost.
    constexpr size_t WINDOW = 300;
    std::vector<std::string> out;
    // Used here to clean the text and split it into paragraphs; the width is so large that it
    // rarely cuts one itself.
    for (const std::string& para : wrap(text, 1 << 20)) {
        std::string rest = para;
        while (!rest.empty()) {
            std::string head = rest.substr(0, bytesOf(rest, WINDOW));
            bool last = head.size() == rest.size();
            if (last && measure(rest) <= width) break;
            size_t take = 0;
            // Tries the spaces from the left and keeps the last one whose line still fits; the
            // first that is too wide ends the search.
            for (size_t space = head.find(' '); space != std::string::npos; space = head.find(' ', space + 1)) {
                if (measure(head.substr(0, space)) > width) break;
                take = space;
            }
            if (take > 0) {
                out.push_back(rest.substr(0, take));
                rest = rest.substr(take + 1);
                continue;
            }
            // One word wider than the line: as many characters as fit, at least one.
            size_t chars = 1;
            while (chars < characters(head) && measure(head.substr(0, bytesOf(head, chars + 1))) <= width) ++chars;
            take = bytesOf(rest, chars);
            out.push_back(rest.substr(0, take));
            rest = rest.substr(take);
        }
        // Holds the paragraph's last line; a blank paragraph skips the loop and keeps its empty
        // line.
        out.push_back(rest);
    }
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

int TextPager::perPage() const {
    // Zero or less puts the whole text on one page. The minimum of 1 keeps pageCount from dividing
    // by zero on empty text.
    if (linesPerPage <= 0) return std::max(1, static_cast<int>(lines_.size()));
    return linesPerPage;
}

int TextPager::pageCount() const {
    int per = perPage();
    // Rounds up: 11 lines at 5 a page give (11 + 4) / 5 = 3 pages.
    return std::max(1, (static_cast<int>(lines_.size()) + per - 1) / per);
}

void TextPager::setText(const std::string& text) {
    auto* label = getComponent<eng::UIText>();
    auto* rt = getComponent<eng::RectTransform>();
    if (fitWidth && label && rt && rt->size().x > 0) {
        // A little to spare: the text is drawn at the screen's pixel size, measured at another.
        float width = rt->size().x * 0.97f;
        lines_ = wrapToWidth(text, width, [label](const std::string& line) { return label->lineWidth(line); });
    } else {
        lines_ = wrap(text, charsPerLine);
    }
    page_ = 0;
    show();
}

void TextPager::previous() {
    page_ = std::max(0, page_ - 1);
    show();
}

void TextPager::next() {
    page_ = std::min(pageCount() - 1, page_ + 1);
    show();
}

void TextPager::show() {
    int per = perPage();
    std::string shown;
    for (int i = page_ * per; i < std::min<int>(static_cast<int>(lines_.size()), (page_ + 1) * per); ++i) {
        // The index test keeps the line break after a blank first line, when shown is still empty.
        if (!shown.empty() || i > page_ * per) shown += '\n';
        shown += lines_[static_cast<size_t>(i)];
    }
    if (auto* label = getComponent<eng::UIText>()) label->setText(shown);
    // The last page may be shorter: with 11 lines at 5 a page, page index 2 is fitted to 1 line.
    if (fitHeight) fit(std::min<int>(static_cast<int>(lines_.size()) - page_ * per, per));
    bool several = pageCount() > 1;
    if (pageLabel) pageLabel->setText(several ? std::to_string(page_ + 1) + " / " + std::to_string(pageCount()) : "");
    if (previousButton) previousButton->setActive(several && page_ > 0);
    if (nextButton) nextButton->setActive(several && page_ < pageCount() - 1);
}

// Half a line to spare below the last one, so that its descenders show.
void TextPager::fit(int lineCount) {
    auto* label = getComponent<eng::UIText>();
    auto* rt = getComponent<eng::RectTransform>();
    if (!label || !rt) return;
    // Three lines of height 20 give 70.
    rt->setHeight(label->lineHeight() * (static_cast<float>(std::max(0, lineCount)) + 0.5f));
    // Only the nearest scroll view above goes back to its start, so a new page is read from the
    // top.
    for (eng::GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (auto* view = o->getComponent<eng::UIScrollView>()) {
            view->scrollToStart();
            break;
        }
}

}  // namespace Helpers
