#pragma once
// The player information bar. Its screen comes with the top bar work; the go-to-store
// offers of the game manager open the store through this operation.
#include "platform/engine/component.h"

class KVPlayerInfoController : public platform::Component {
  public:
    // Opens the store, on its second or third tab when asked.
    virtual void inPurchaseStoreBtnTapped(bool showTab2, bool showTab3) = 0;
};
