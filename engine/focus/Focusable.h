// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Registry.h"

namespace eng {

// What the focus ring cannot see for itself, declared on an object for everything touchable at
// or below it (the nearest declaration decides):
//   skip        the ring never stops there (the grown-ups' hidden keys stay touch-only)
//   drag        a press picks the object up and the next one drops it, instead of a tap
//   dropPlaces  where a picked-up object may go (the cart, the drawer)
//   dropPlacesUnder  the same for the active children of these objects (the articles on the
//               counter, which come and go)
//   order       the group the ring walks in: lower groups first, each in reading order; -1 takes
//               the group declared above, and what no declaration puts in a group comes last
class Focusable : public Component {
public:
    TOYSHOP_COMPONENT(Focusable)
    static void describe(Fields<Focusable>& f);

    static constexpr int LAST_ORDER = 1000;

    int order = -1;
    bool skip = false;
    bool drag = false;
    std::vector<Ref<GameObject>> dropPlaces;
    std::vector<Ref<GameObject>> dropPlacesUnder;

    bool wantsUpdate() const override { return false; }
};

}  // namespace eng
