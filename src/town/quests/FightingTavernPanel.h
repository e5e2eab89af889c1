#pragma once
// The fighting tavern: the pugilist's unlock quest. The stage lives in the player record
// (`PugilistLv`); the second stage counts actions other screens report, the third fills
// with the stars of knights sent away.
#include "town/quests/CareerQuestPanel.h"

namespace platform {
class Engine;
}
class KVSingleTrainItem;
class ZNHeroesSelect;

class FightingTavernPanel : public CareerQuestPanel {
  public:
    static constexpr std::array<int, 4> kStage1Materials{10075, 10076, 10077, 10078};
    static constexpr std::array<int, 4> kStage1Need{100, 100, 50, 5};
    static constexpr int kGiftMaterial = 10074, kGiftPotion = 10076;
    // Opens the tavern, for the later careers' panel.
    static void open(platform::Engine& engine);

    FightingTavernPanel();

    std::vector<platform::Ref<FightingTavernItem>> tab2Items;
    std::vector<int> tab2NeedNum{30, 5, 40, 20};
    std::vector<platform::Ref<KVSingleTrainItem>> heroes;
    platform::Ref<ZNHeroesSelect> heroesSelectPanel;
    std::vector<int> knightHashcodeArr; // the knights chosen for sending, by hash
    int _selectId = 0;                  // the slot being filled
    std::vector<std::string> _heroIds;

    static int FightingTavernLevel();

    void EnterBtnTapped();
    void AddHeroBtnTapped(int id);
    void chooseKnight(int heroHashcode);
    void RemoveHero(int heroHashcode);
    void SendKnightBtnTapped();
    bool Tab1Finish() const;
    bool Tab2Finish() const;
    bool Tab3Finish() const;
#if VANTORELS_DEV_TOOLS
    void Skip();
#endif

  protected:
    int stage() const override { return FightingTavernLevel(); }
    void RefreshTab1() override;
    void RefreshTab2() override;
    void RefreshTab3() override;
    int giftMaterial() const override { return kGiftMaterial; }
    void payThirdGift(int stage, int amount) override;

  private:
    void sendChosen();
};
