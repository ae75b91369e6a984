/*
 * Registers the marker component, which adds no behaviour.
 */
#include "input/TapGameObject.h"

TOYSHOP_REGISTER(TapGameObject)
