// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/focus/Focusable.h"

namespace eng {

TOYSHOP_REGISTER(Focusable)

void Focusable::describe(Fields<Focusable>& f) {
    f("order", &Focusable::order);
    f("skip", &Focusable::skip);
    f("drag", &Focusable::drag);
    f("dropPlaces", &Focusable::dropPlaces);
    f("dropPlacesUnder", &Focusable::dropPlacesUnder);
}

}  // namespace eng
