/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "input/TouchGameObjectComplete.h"

TOYSHOP_REGISTER(TouchGameObjectComplete)
