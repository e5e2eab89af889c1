#pragma once
// The payment bridge of the editions that pay through the host activity: "onPay" with the
// product id, after the purchase is written to the ledger as started on the host path
// (with the new-class career and novice gift the panel holds), so that the host's
// PaySuccess can be matched to it once. One purchase is in flight at a time, so a
// double tap asks the host once.
#include "platform/engine/component.h"

#include <string>

class KVIPAManager : public platform::Component {
public:
    // False (logged) when there is no host activity; the activity is kept once found.
    bool InitIPA();
    void BuyProductID(const std::string& productId, int career = -1, int giftType = -1);

private:
    bool found_ = false;
};
