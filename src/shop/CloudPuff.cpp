// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "shop/CloudPuff.h"

#include "Helpers/Parallax.h"
#include "input/ScalePulse.h"

TOYSHOP_REGISTER(CloudPuff)

void CloudPuff::describe(eng::Fields<CloudPuff>& f) {
    f("scale", &CloudPuff::scale);
    f("audioSource", &CloudPuff::audioSource);
    f.op("puff", &CloudPuff::puff);
}

void CloudPuff::start() { rest_ = transform()->localScale(); }

void CloudPuff::puff() {
    // The copies of a chain are clones of the row, at the row's own scale; only the row itself
    // holds the chain. A row without one drifts (or stands) alone and puffs itself.
    auto* parallax = getComponent<Helpers::Parallax>();
    if (parallax && !parallax->chain().empty()) {
        for (auto& tile : parallax->chain())
            if (tile) ScalePulse::play(tile.get(), rest_, scale, PULSE_SECONDS);
    } else {
        ScalePulse::play(gameObject(), rest_, scale, PULSE_SECONDS);
    }
    if (audioSource) audioSource->play();
}
