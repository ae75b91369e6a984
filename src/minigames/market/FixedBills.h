#pragma once
#include "GameCommon.h"

// A bill lying in the open cash drawer; its behaviour comes with the payment.
class FixedBills : public Component {
public:
    TOYSHOP_COMPONENT(FixedBills)
    bool wantsUpdate() const override { return false; }
};
