#pragma once
// The shadow hall: the assassin's unlock quest. The stage lives in the player record
// (`AssassinLv`); the third stage fills with elf stones.
#include "town/quests/CareerQuestPanel.h"

namespace platform {
class Engine;
}

class ShadowHallPanel : public CareerQuestPanel {
  public:
    static constexpr int kStoneCost = 5000, kStoneStep = 5;
    static constexpr int kStage1Need = 40, kStage2Need = 100;
    static constexpr std::array<int, 3> kStage1Materials{10080, 10081, 10082};
    static constexpr int kGiftMaterial = 10079;
    // Opens the hall, for the later careers' panel.
    static void open(platform::Engine& engine);

    ShadowHallPanel();

    std::vector<std::vector<platform::Ref<platform::Text>>> tab2Needs;
    std::vector<platform::Ref<platform::Object>> tab2Finish;
    std::vector<std::vector<int>> tab2NeedItemId{
        {10058, 10063, 10048, 10053}, {10059, 10064, 10049, 10054}, {10060, 10065, 10050, 10055}};

    static int ShadowHallLevel();

    void EnterBtnTapped();
    void UseStoneBtnTapped();

  protected:
    int stage() const override { return ShadowHallLevel(); }
    void RefreshTab1() override;
    void RefreshTab2() override;
    void RefreshTab3() override;
    int giftMaterial() const override { return kGiftMaterial; }
    void payThirdGift(int stage, int amount) override;

  private:
    bool tab2Ready() const;
};
