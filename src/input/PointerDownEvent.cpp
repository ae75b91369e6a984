/*
 * Registers the component that forwards a collider press to its scene event.
 */
#include "input/PointerDownEvent.h"

TOYSHOP_REGISTER(PointerDownEvent)
