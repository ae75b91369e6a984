#pragma once

namespace Model {

// The language index the tables answer in: the language manager's, or English before it exists.
int currentLanguage();

}  // namespace Model
