#include "GameCommon.h"
