#pragma once
// The chest layer after every tenth level: three closed chests holding one reward, drawn
// when the layer opens. A tap opens one chest (the others dim) or, with the knight-given
// flag, all three; under auto battle one opens by itself after 3 s. The reward is
// credited when its chest opens, and the layer then closes into the ability offer or
// the next level.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <array>
#include <string>
#include <string_view>

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform
class ZNBattleManager;
class ZNGameUIController;

class ZNBonus : public platform::Component {
public:
    using BonusType = ZNConstants::BonusType;
    static constexpr int kChests = 3;
    static constexpr float kAutoOpenSeconds = 3;
    static constexpr int kDailyGemChests = 5;
    static constexpr int kGemAmount = 10;

    // One chest's reward: the item id for equipment and potions; the amount for gold and gems.
    struct Reward {
        BonusType type = BonusType::Gold;
        int id = 0;
        int lv = 0;
        int equipType = 0;
        Number amount = Number::Zero;
    };
    std::array<Reward, kChests> bonus{};  // chests 1 to 3, one reward in all

    // The chest pictures (tap targets), the reward displays above them, the glows, the
    // reward pictures and their captions, by chest.
    std::array<platform::Ref<platform::Image>, kChests> bonusImgs{}, bonusPics{};
    std::array<platform::Ref<platform::Object>, kChests> bonusTrans{}, lights{};
    std::array<platform::Ref<platform::Text>, kChests> bonusLvTexts{};
    std::array<std::string, 2> boxState{};  // closed, open
    float OPEN_BONUS_TIME = 0.5f;
    platform::Ref<ZNBattleManager> battleManager;
    platform::Ref<ZNGameUIController> gameUIController;
    bool isProcessing = false;
    int bonusLv = 0;
    bool canUseInGame = false;

    void InitAllBonus();
    void bonus1BtnTapped() { bonusBtnTapped(0); }
    void bonus2BtnTapped() { bonusBtnTapped(1); }
    void bonus3BtnTapped() { bonusBtnTapped(2); }
    void autoOpenARandomBonus();
    void openAllBonus();
    void openBonus1(bool hideOtherBox) { startCoroutine(IEOpenBonus(0, hideOtherBox, true)); }
    void openBonus2(bool hideOtherBox) { startCoroutine(IEOpenBonus(1, hideOtherBox, true)); }
    void openBonus3(bool hideOtherBox) { startCoroutine(IEOpenBonus(2, hideOtherBox, true)); }
    void closeBonusLayer();

    // ---- the draw (ZNBonus_Draw.cpp) -------------------------------------------------------
    Reward createRandomBonus();
    BonusType GetBonusType();
    int getEquipGoodId(std::string_view table);
    int getPotionGoodId();
    int getEquipType(std::string_view table, int id);
    std::string getImageName(std::string_view table, int id);
    void addBonus(const Reward& reward);
    // The rarity weights (1 to 5) and the item levels a chest draws from at level L.
    static std::array<float, 5> rarityWeights(int level);
    static int equipLevel(int level);
    static int potionLevel(int level);
    // Gold of a chest at level L for the factor drawn from [0.8, 1.2], in 64 bits.
    static Number goldAmount(int level, float factor);

    void showBonus(int chest);

private:
    void bonusBtnTapped(int chest);
    platform::Sequence IEOpenBonus(int chest, bool dim, bool closeAfter);
    platform::Sequence IEOpenAll();
    void applyGemOverride(Reward& reward);
    Reward goldReward(int level);
};
