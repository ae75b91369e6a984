#pragma once
#include "GameCommon.h"

// A bill or coin of the wallet that the child drags into the cash drawer; its behaviour comes with the payment.
class Bills : public Component {
public:
    TOYSHOP_COMPONENT(Bills)
    bool wantsUpdate() const override { return false; }
};
