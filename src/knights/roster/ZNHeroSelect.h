#pragma once
// The battle team's six seats. Seat 0 is always open; seats 1 to 5 are bought with
// coins, in order. An empty open seat opens the picker for itself, an occupied one the
// picker's knight sheet; the automatic team fills the open seats by fight force.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
class Image;
class Text;
}  // namespace platform
class CharacterModelController;
class KVBasicRedDotController;
class KVKnightGemController;
class KVKnightWakeNum;
class KVSingleHeroTeamItem;
class ZNHeroesSelect;

class ZNHeroSelect : public platform::Component {
public:
    std::vector<platform::Ref<KVSingleHeroTeamItem>> heroTeamItems;
    std::vector<int> heroesId;  // the battle team at the last fill
    platform::Ref<ZNHeroesSelect> heroesSelectPanel;
    platform::Ref<KVBasicRedDotController> reddotController;

    // The scene's seats, shown and filled; false when the scene has none. The level
    // start opens them here.
    static bool open(platform::Engine& engine);
    void HeroPanelInit();
    void heroBtnTapped(int index);
    void showHeroesSelectPanel(int index);
    void autoChooseKnightToBattle();
    void closeBtnTapped();
    bool isOpen() const { return gameObject().activeInHierarchy(); }
};

class KVSingleHeroTeamItem : public platform::Component {
public:
    int index = 0;
    platform::Ref<ZNHeroSelect> _heroSelect;
    int heroHashcode = 0;
    bool isSeatUnlocked = true;

    platform::Ref<CharacterModelController> heroModel;
    platform::Ref<platform::Image> frameImg, careerImg;
    platform::Ref<platform::Object> addImg, unlockBtn;
    std::vector<std::string> rarityFrameSps;  // by star; element 0 the empty frame
    platform::Ref<platform::Text> levelText, nameText, fightForceText, unlockPrice;
    platform::Ref<KVKnightWakeNum> knightWakeNum;
    platform::Ref<KVKnightGemController> knightPromoteNum;

    // Coins for a seat: 200, 1,000, 5,000, 20,000 and 100,000 for seats 1 to 5.
    static Number priceOf(int index);

    void initHero(int hashcode);
    void refreshUnlockBtn();
    void initEmptyHero();
    Number getUnlockPrice() const { return priceOf(index); }
    void heroBtnTapped();
    void unlockBtnTapped();

private:
    ZNHeroSelect* owner();
};
