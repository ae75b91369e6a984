// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once

namespace toyshop {
/* Returns 2 for unreadable options or script, 1 when startup fails. */
int runApp(int argc, char** argv);
}
