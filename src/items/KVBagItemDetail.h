#pragma once
// The detail of one bag card or of one worn item: picture, name, frame, level, the
// stats with the player's buffs, extra stats and suitable careers; for bag cards the
// sale of one piece or the stack, the use of a potion on a knight, the summon of a
// special knight from 50 stones and the decompose of awakening stones. A worn item's
// detail only shows: its controls would act on the last bag card, not on the item.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "shell/game/HXHook.h"

#include <array>
#include <string>

namespace platform {
class Engine;
class Image;
class Object;
class Text;
} // namespace platform
class KVBagPanel;
class KVEquipUpTimes;
class KVSingleBagItem;
class ZNHero;
class TableRow;

class KVBagItemDetail : public platform::Component {
  public:
    using Kind = ZNConstants::BagItemsType;
    struct Hooks {
        // Opens the shared knight picker for using a potion on the knight picked.
        HXHook<KVBagItemDetail&> showHeroesSelectPanel{"knight picker for potions"};
    };
    static Hooks& hooks(platform::Engine& engine);
    // The scene's detail, or none.
    static KVBagItemDetail* find(platform::Engine& engine);

    Kind type = Kind::Armor;
    ZNConstants::ItemsType equipType = ZNConstants::ItemsType::Armor;
    struct WornItem {
        int id = 0, level = 0, upLv = 0;
    } equipItem;
    platform::Ref<KVSingleBagItem> bagItem;

    platform::Ref<platform::Text> itemName, itemType, itemDes, levelText, itemHp, itemAtk, itemMp,
        itemMgDamage, suitCareerText, sellOneText, sellOneTitleText, sellAllText;
    platform::Ref<platform::Image> itemImg, frameImg;
    platform::Ref<KVEquipUpTimes> itemUpTimes;
    platform::Ref<platform::Object> statusPanel, subText, sellOnePrice, sellAllBtn, useBtn, summonBtn, resolveBtn,
        rareHeroInfoPanel, getKnightAnim;
    platform::Ref<KVBagPanel> bagPanel;
    std::vector<std::string> equipFrameSps;

    Number sellPrice;
    bool canUseInGame = false;
    std::string specialStr, potionFuncionName;
    int param = 0;
    bool isProccessingSummon = false;
    bool showsWornItem = false; // the controls of bag cards are hidden
    std::array<int, 11> awakeStoneNum{};
    platform::Ref<ZNHero> originTrainHero, afterTrainHero; // scratch blocks of the potion preview

    KVBagItemDetail();
    void Awake() override;

    void initBagItemDetail();
    void initEquipItemDetail();
    void initArmorDetail();
    void initHandheldDetail();
    void initSwordDetail();
    void initShieldDetail();
    void initStoneDetail();
    void initPotionDetail();
    void initMaterialDetail();
    void initKeyDetail() {}
    void initEquipArmorDetail();
    void initEquipHandheldDetail();
    void initEquipStoneDetail();
    void initArmor(int id, int lv, int upLv);
    void initHandheld(int id, int lv, int upLv);
    void initStone(int id, int lv, int upLv);

    static Number getSellPriceBySellPrice(const Number& buyPri);
    void setStatus(const TableRow& s);
    void refreshBtnStates();

    void sellOneBtnTapped();
    void sellAllBtnTapped();
    void quickSellAllBtnTapped();

    void useBtnTapped() { showHeroesSelectPanel(); }
    void showHeroesSelectPanel();
    void useOnePotionBtnTapped(int heroHashcode, const std::string& knightName);
    Number getKnightDataAddNumByUsePowerUpStone(int heroHashcode);
    void usePotionToStrenthenHero(int heroHashcode);
    void parseSpecialStr();
    void refreshhUseBtnState();

    void checkRareKnightOwnState();
    void summonBtnTapped();
    void getRareKnigts(int rareKnightId);
    platform::Sequence IEGet5StarKnight(int rareKnightId);
    void resolveBtnTapped();

    void closeBtnTapped();
    void closeWithNoAnim();

    // The knight a summon stone gives (0 for any other material), and whether that
    // knight is already marked as owned.
    static int rareKnightOfStone(int materialId);
    bool rareKnightFlag(int materialId) const;

  private:
    enum class Table { Armor, Handheld, Stone };
    void equipDetail(Table table, const std::string& kindTerm, int id, int lv, int upLv);
    void zeroPriceRule();
    void setText(const platform::Ref<platform::Text>& t, std::string s) const;
    void show(const platform::Ref<platform::Object>& o, bool on) const;
    bool bagCardShown() const;
};
