// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// A minigame controller for host tests: it records what the host asks of it (in
// RecordingController::calls, as "Name.Init" and "Name.Exit"), shows and hides itself like every
// controller, and can play a clip or hand over to the minigame after it as the real ones do.
#include <memory>
#include <string>
#include <vector>

#include "minigames/MinigameBaseController.h"

class RecordingController : public MinigameBaseController {
public:
    static inline std::vector<std::string> calls;

    void Init() override {
        calls.push_back(gameObject()->name() + ".Init");
        gameObject()->setActive(true);
    }
    void Restart() override {}
    void Exit() override {
        calls.push_back(gameObject()->name() + ".Exit");
        gameObject()->setActive(false);
    }
    void start() override {}
    float play(std::shared_ptr<eng::AudioClip> c) { return playAudioClip(std::move(c)); }
    void handOver() { selectNextMinigame(); }
};
