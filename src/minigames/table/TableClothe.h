// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>

#include "GameCommon.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/SkeletonAnimation.h"

// Design name: a bought item shown on the toy table.
// A toy on the table. A press on its collider plays its own sound and its "accion" animation
// (a press while that animation plays is ignored) and tells the table, which may show it.
class TableClothe : public eng::Component {
public:
    TOYSHOP_COMPONENT(TableClothe)
    static void describe(eng::Fields<TableClothe>& f);

    using TableClotheCallback = std::function<void(int id, TableClothe* c)>;

    static constexpr float RESET_TIME = 0.45f;

    TableClotheCallback onTouch;
    int clotheID = 0;
    eng::Ref<eng::AudioSource> audioSource;
    eng::Ref<eng::SkeletonAnimation> skeleton;
    eng::Vec3 originPosition{0, 0, 0};
    bool isAnim = false;

    void setOnTouchCallback(TableClotheCallback cb) { onTouch = std::move(cb); }
    void setID(int id) { clotheID = id; }
    void setOriginPosition(eng::Vec3 p) { originPosition = p; }
    // Flies back to its place on the table.
    void reset();
    void completeAnimation(eng::TrackEntry& entry);

    void start() override;
    void onPointerDown() override;
    bool wantsUpdate() const override { return false; }

private:
    // A press can arrive in the frame after the copy is made, before start: find the parts then.
    void findParts();
    bool partsFound_ = false;
};
