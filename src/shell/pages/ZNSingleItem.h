#pragma once
// One cell of a knight or equipment list. A fill writes the cell's kind first and then
// its face; a tap is read at tap time: an equipment cell goes to the chooser that holds
// it, a knight cell to the handler of the current knight-selection purpose. The faces'
// figures and picture lists belong to the battle layer, which binds `hooks` at start.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Engine;
class Image;
class Text;
}  // namespace platform
class GDEHeroData;
class KVEquipUpTimes;
class KVKnightGemController;
class KVKnightWakeNum;
class ZNSingleItem;

// A screen whose grid holds knight cells: the picker and the roster. It receives the
// part of a knight tap that belongs to its purpose's panel.
class ZNKnightCellHost {
public:
    virtual ~ZNKnightCellHost() = default;
    virtual void knightChosen(ZNConstants::KnightSelectType purpose, int hashcode, ZNSingleItem& cell) = 0;
    virtual void knightInfo(int hashcode) = 0;
};

// A screen whose grid holds equipment cells: the equipment choice, or the upgrade's
// item chooser (`picksForUpgrade`).
class ZNEquipCellHost {
public:
    virtual ~ZNEquipCellHost() = default;
    virtual bool picksForUpgrade() const = 0;
    virtual void equipChosen(int itemId, int itemLevel, int itemUpLv, ZNConstants::ItemsType type) = 0;
};

class ZNSingleItem : public platform::Component {
public:
    enum class Fill { None, BattleHero, Hero, Knight, SelectKnight, Armor, Sword, Shield, Stone };
    enum class Pictures { RarityBattleFrame, KnightManageFrame, EquipFrame, CareerIcon, HeroStatus };

    struct Hooks {
        // The picture of a list at an entry ("" when the list has none there).
        std::function<std::string(Pictures, int)> picture;
        // The figure of an owned knight on the cell's model seat.
        std::function<void(platform::Object& seat, int hashcode, int career, float scale)> showModel;
        // A hire candidate's tap inside the hire panel; the bag detail of an item cell.
        std::function<void(ZNSingleItem&)> hireTapped, equipDetail;
    };
    static Hooks& hooks(platform::Engine& engine);

    ZNConstants::ItemsType type = ZNConstants::ItemsType::Hero;
    int itemId = 0;
    int itemHashcode = 0;
    Number itemExp;
    int itemNum = 0;
    int itemLevel = 0;
    int itemUpLv = 0;
    int hireBtnIndex = 0;

    platform::Ref<platform::Image> itemImg, frameImg, careerImg, statusImg;
    platform::Ref<platform::Object> characterModel;  // carries the figure
    platform::Ref<platform::Text> levelText, numText, nameText, fightForceText;
    platform::Ref<platform::Object> knightPanel, emptyPanel;  // the two faces of a knight cell
    platform::Ref<KVKnightWakeNum> knightWakeNum;
    platform::Ref<KVKnightGemController> knightPromoteNum;
    platform::Ref<KVEquipUpTimes> equipUpTimes;

    // What the last fill was; the knight record of a knight fill.
    Fill filledAs = Fill::None;
    std::shared_ptr<GDEHeroData> hero;

    void InitBattleHero(std::shared_ptr<GDEHeroData> h);
    void InitKnight(std::shared_ptr<GDEHeroData> h);
    void InitSelectKnight(std::shared_ptr<GDEHeroData> h);
    void InitHero(std::shared_ptr<GDEHeroData> h);
    void InitArmor(int id, int upLv) { equipFill(Fill::Armor, id, upLv); }
    void InitSword(int id, int upLv) { equipFill(Fill::Sword, id, upLv); }
    void InitShield(int id, int upLv) { equipFill(Fill::Shield, id, upLv); }
    void InitStone(int id, int upLv) { equipFill(Fill::Stone, id, upLv); }

    void BtnTapped();
    void hireBtnTapped();
    void HeroInfoBtnTapped();
    void equipDetailBtnTapped();
    static std::string getStatustext(int state);

    // The purpose handlers, one per purpose; `knightHandlers` is the table the tap reads.
    void chooseKnightToNewClass() { toHost(ZNConstants::KnightSelectType::NewClass); }
    void chooseKnightToBattle();
    void chooseKnightToDispatch();
    void showInKnightList() { toHost(ZNConstants::KnightSelectType::All); }
    void useOnePotion() { toHost(ZNConstants::KnightSelectType::UsePotion); }
    void chooseKnightToTrain() { toHost(ZNConstants::KnightSelectType::Train); }
    void chooseKnightToTrainConsume() { toHost(ZNConstants::KnightSelectType::TrainConsume); }
    void chooseKnightToPromoteConsume() { toHost(ZNConstants::KnightSelectType::PromoteConsume); }
    void chooseKnightToStarUp() { toHost(ZNConstants::KnightSelectType::StarUp); }
    void chooseKnightToWake() { toHost(ZNConstants::KnightSelectType::Wake); }
    void chooseKnightToReplace() { toHost(ZNConstants::KnightSelectType::Replace); }
    void chooseKnightToPromote() { toHost(ZNConstants::KnightSelectType::Promote); }
    void chooseKnightToDancerQuest() { toHost(ZNConstants::KnightSelectType::DancerClass); }
    void chooseKnightToTamerDungeon() { toHost(ZNConstants::KnightSelectType::TamerDungeon); }
    using Handler = void (ZNSingleItem::*)();
    static const std::array<Handler, 16>& knightHandlers();  // null: the purpose does nothing

    // The career icon entry of a knight id: the later careers' codes fold onto 0..12.
    static int careerIconIndex(int heroId);
    // The star frame entry for a star count: six frames, the last for six and above.
    static int starFrameIndex(int starNum);

private:
    struct KnightFace {
        Fill fill;
        float scale;
        Pictures frames;
        bool definition;    // read the knight definition (all but the dispatch lists)
        bool texts;         // fight force, name and state are always written
    };
    void knightFill(const KnightFace& face, std::shared_ptr<GDEHeroData> h);
    void equipFill(Fill fill, int id, int upLv);
    void toHost(ZNConstants::KnightSelectType purpose);
    ZNKnightCellHost* knightHost() const;
    std::string picture(Pictures list, int entry);
    void setPicture(const platform::Ref<platform::Image>& img, Pictures list, int entry);
};
