#pragma once
// One slot of a consumed-knight list (training, promotion) or of a team picked for the
// tavern, the dancer or the tamer: a knight's face, or the add button when empty.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <functional>

namespace platform {
class Object;
class Image;
class Text;
}  // namespace platform
class KVTrainPanel;
class KVPromote;
class KVTrainPageController;

class KVSingleTrainItem : public platform::Component {
public:
    int itemId = 0;
    int itemHashcode = 0;
    Number itemExp;
    Number itemTrainExp;  // what the knight gives when consumed; training slots only
    platform::Ref<KVTrainPanel> trainPanel;
    platform::Ref<KVPromote> promotePanel;
    platform::Ref<KVTrainPageController> pageController;
    // The tavern, dancer and tamer panels take their slot's knight back through this.
    std::function<void(int hashcode)> removeHero;

    platform::Ref<platform::Object> itemImg, addBtn, removeBtn;
    platform::Ref<platform::Image> frameImg, careerImg;
    platform::Ref<platform::Text> levelText, nameText;

    void InitKnight(int heroHashcode);
    void initEmpty();
    // Experience a consumed knight of experience `exp` and star `starNum` gives: ten per
    // cent of its experience (at least 5) twice, plus 6 to the star in single precision,
    // held at the 32-bit maximum once it no longer fits.
    static Number getTrainExp(const Number& exp, int starNum);
    void removeBtnTapped();
    void removePromoteBtnTapped();
};
