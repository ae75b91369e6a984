#include "minigames/market/FixedBills.h"

TOYSHOP_REGISTER(FixedBills)
