/*
 * Registers the component; showing and hiding are inline in the header.
 */
#include "shell/GameControllerMainTest.h"

TOYSHOP_REGISTER(GameControllerMainTest)
