/*
 * Registers the component; its behaviour is all inline in the header.
 */
#include "shell/GameControllerExample.h"

TOYSHOP_REGISTER(GameControllerExample)
