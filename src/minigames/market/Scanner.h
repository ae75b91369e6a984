#pragma once
#include "GameCommon.h"

// The checkout's hand scanner; its behaviour comes with the scanning of the items.
class Scanner : public Component {
public:
    TOYSHOP_COMPONENT(Scanner)
    bool wantsUpdate() const override { return false; }
};
