#include "minigames/market/Scanner.h"

TOYSHOP_REGISTER(Scanner)
