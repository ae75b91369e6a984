// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>

#include "GameCommon.h"
#include "engine/ui/UIText.h"

// What a grown-up or a developer needs to know about the running game: version, drawing back
// end, sound driver, screen, language, data folder, the latest log lines and the frame time.
// Shown by the gate's secret code; refreshed twice a second while it is up.
class DiagnosticsScreen : public eng::Component {
public:
    TOYSHOP_COMPONENT(DiagnosticsScreen)
    static void describe(eng::Fields<DiagnosticsScreen>& f);  // report; operations show, close

    eng::Ref<eng::UIText> report;
    std::function<void()> onDismissed;

    static constexpr int LOG_LINES = 8;
    static constexpr float REFRESH_SECONDS = 0.5f;

    void show();
    void close();
    std::string describeGame() const;

    void onEnable() override;
    void update() override;

private:
    void refresh();
    float sinceRefresh_ = 0;
    double frameSeconds_ = 0;
    int frames_ = 0;
};
