#pragma once
// One cell of the exchange: what one exchange of a material costs in which mine
// resource, what it gives, and how many of the material the player owns.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Image;
class Text;
} // namespace platform
class KVDispatchExchange;

class KVSingleExchangeItem : public platform::Component {
  public:
    static constexpr int kOrder = 901;

    int type = -1;       // the paying resource: 0 wood, 1 stone, 2 copper; others cannot pay
    int materialNum = 0; // resource cost at ×1
    int exchangeId = 0;  // the material
    int exchangeNum = 1; // materials one exchange gives at ×1 (a cell setting)

    platform::Ref<platform::Image> resourceImg, materialImg;
    platform::Ref<platform::Text> resourceName, costText, materialName, yieldText, ownedText;
    platform::Ref<KVDispatchExchange> owner;

    void initExchangeItem(int id);
    void refreshNumOwned();
    void setMaterialImg();
    void exchangeBtnTapped();
    void showMaterialNotEnought();

  private:
    int ratio() const;
};
