// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once

namespace Model {

// The language index the tables answer in: the language manager's, or English before it exists.
int currentLanguage();

}  // namespace Model
