#include "minigames/market/Bills.h"

TOYSHOP_REGISTER(Bills)
