/*
 * Registers GameUI with the engine and adds no other code.
 */
#include "shell/GameUI.h"

TOYSHOP_REGISTER(GameUI)
