// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// Frame cost of a UI with scroll views: 20 lists of 50 buttons each, still (the views only compare
// a few values), next to the same lists without the scroll views; and one list gliding after a
// flick while the others stay still. Headless and not drawn: the update alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/Services.h"
#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRectMask.h"
#include "engine/ui/UIScrollView.h"

namespace {

constexpr int LISTS = 20;
constexpr int ROWS = 50;

struct Lists {
    eng::HeadlessPlatform platform;
    eng::Engine engine;
    std::vector<eng::UIScrollView*> views;

    explicit Lists(bool scrolling) : platform(eng::HeadlessPlatform::Options{}), engine(platform) {
        eng::Log::setEcho(false);
        toyshop::installServices(engine.world());
        eng::World& w = engine.world();
        auto* canvas = w.createObject("UI");
        canvas->addComponent<eng::Canvas>();
        for (int l = 0; l < LISTS; ++l) {
            auto* list = w.createObject("List" + std::to_string(l), canvas);
            auto* rt = list->addComponent<eng::RectTransform>();
            rt->sizeDelta = {90, 800};
            rt->anchoredPosition = {-900.0f + 95.0f * static_cast<float>(l), 0};
            list->addComponent<eng::UIImage>();
            auto* content = w.createObject("Content", list)->addComponent<eng::RectTransform>();
            content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
            content->sizeDelta = {90, 100.0f * ROWS};
            for (int r = 0; r < ROWS; ++r) {
                auto* row = w.createObject("Row" + std::to_string(r), content->gameObject());
                auto* rr = row->addComponent<eng::RectTransform>();
                rr->anchorMin = rr->anchorMax = {0.5f, 1};
                rr->sizeDelta = {80, 90};
                rr->anchoredPosition = {0, -50.0f - 100.0f * static_cast<float>(r)};
                row->addComponent<eng::UIImage>();
                row->addComponent<eng::UIButton>();
            }
            if (!scrolling) continue;
            list->addComponent<eng::UIRectMask>();
            auto* view = list->addComponent<eng::UIScrollView>();
            view->content = content;
            view->horizontal = false;
            views.push_back(view);
        }
        for (int i = 0; i < 10; ++i) engine.frame();
    }
};

void BM_StillListsWithoutScrollViews(benchmark::State& state) {
    Lists lists(false);
    for (auto _ : state) lists.engine.frame();
}
BENCHMARK(BM_StillListsWithoutScrollViews)->Unit(benchmark::kMicrosecond);

void BM_StillScrollViews(benchmark::State& state) {
    Lists lists(true);
    for (auto _ : state) lists.engine.frame();
    state.counters["still"] = lists.views[0]->isStill() ? 1 : 0;
}
BENCHMARK(BM_StillScrollViews)->Unit(benchmark::kMicrosecond);

// One list glides and springs back at the end; it is set going again whenever it comes to rest.
void BM_OneScrollViewGliding(benchmark::State& state) {
    Lists lists(true);
    eng::UIScrollView* view = lists.views[0];
    float direction = 1;
    for (auto _ : state) {
        if (view->isStill()) {
            state.PauseTiming();
            view->content->anchoredPosition.y += direction;
            direction = -direction;
            // A flick: the view measures no speed without a drag, so it is handed one.
            view->onUIBeginDrag({1, {0, 0}});
            for (int i = 1; i <= 5; ++i) {
                view->onUIDrag({1, {0, direction * 40.0f * static_cast<float>(i)}});
                lists.engine.frame();
            }
            view->onUIEndDrag({1, {0, direction * 200.0f}});
            state.ResumeTiming();
        }
        lists.engine.frame();
    }
}
BENCHMARK(BM_OneScrollViewGliding)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
