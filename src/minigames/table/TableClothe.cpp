// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/table/TableClothe.h"

#include "engine/tween/Tweens.h"

using eng::GameObject;
using eng::Ref;

// Turns a press on a toy into its sound, its "accion" animation and a call to the table's
// callback. isAnim blocks further presses until the animation's completion returns the toy to its
// "normal" loop.
TOYSHOP_REGISTER(TableClothe)

void TableClothe::describe(eng::Fields<TableClothe>& f) { f.op("reset", &TableClothe::reset); }

void TableClothe::start() { findParts(); }

void TableClothe::findParts() {
    if (partsFound_) return;
    // Set before the search so that the listener below is added once, whichever of start and
    // onPointerDown comes first.
    partsFound_ = true;
    audioSource = getComponent<eng::AudioSource>();
    if (!audioSource) eng::Log::warning(gameObject()->path() + ": TableClothe: no audio source, the toy stays silent");
    GameObject* first = gameObject()->child(0);
    skeleton = first ? first->getComponent<eng::SkeletonAnimation>() : nullptr;
    if (!skeleton) {
        eng::Log::warning(gameObject()->path() + ": TableClothe: the first child has no SkeletonAnimation");
        return;
    }
    Ref<TableClothe> self(this);
    skeleton->state().addCompleteListener([self](eng::TrackEntry& entry) {
        if (self) self->completeAnimation(entry);
    });
}

void TableClothe::onPointerDown() {
    findParts();
    if (isAnim) return;
    isAnim = true;
    if (audioSource) audioSource->play();
    // Without an "accion" to wait for, the toy must not stay deaf to touches.
    if (!skeleton || !skeleton->state().setAnimation(0, "accion", false)) isAnim = false;
    // Called after findParts, so the table can already use skeleton when it raises the drawing
    // order.
    if (onTouch) onTouch(clotheID, this);
}

void TableClothe::completeAnimation(eng::TrackEntry& entry) {
    // Other animations on the skeleton can complete too, and those must not release isAnim.
    if (entry.animationName != "accion") return;
    isAnim = false;
    if (skeleton) skeleton->state().setAnimation(0, "normal", true);
}

void TableClothe::reset() { eng::Tweens::of(*world()).move(gameObject(), originPosition, RESET_TIME); }
