// A knight's set-up from the owned knight and its five slots, its skills by career,
// its name and stars.
#include "battle/figures/CharacterModelController.h"
#include "battle/turns/ZNActionPanelController.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHeroController.h"
#include "battle/turns/ZNSkillRegistry.h"
#include "platform/engine/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVKnightGemController.h"

#include <algorithm>
#include <array>

using CareerType = ZNConstants::CareerType;

// The order matters: initHero creates the hero component and sets canEquipTwoStones, the slots add
// their pieces, and only then does InitHeroBasicProperties run. The original values, the panel and
// the name colour are taken after that, when hero and pieces are in place.
void ZNBattleUnit::initHeroController(int heroHashcode) {
    skills.clear();
    isFacingRight = true;
    initHero(heroHashcode);
    initArmor(heroHashcode);
    initMasterHand(heroHashcode);
    initSlaveHand(heroHashcode);
    initStone(heroHashcode, false);
    // initHero has just set this flag from the knight's data. Without it no component is added for
    // the second stone.
    if (_heroController && _heroController->canEquipTwoStones) initStone(heroHashcode, true);
    if (_heroController) _heroController->InitHeroBasicProperties();

    // Through the getters, so an ability rate already in force is included.
    originalDmgRef = getUnitDmgReflection();
    originalSTR = getUnitSTR();
    originalMgDamage = getUnitMGDamage();
    originalDEF = getUnitDEF();
    originalHpRegen = getUnitHPRegenPerTurn();

    if (auto* ap = _apController.get()) ap->initActionPanel(skills, getUnitID());
    if (auto* model = unit_model.get()) modelOriginLocalPos = model->transform.localPosition;

    showName();
    // The colour list may be shorter than the six steps of nameColorIndex: level 6 gives index 5,
    // and with four colours the last, index 3, is used.
    if (auto* name = nameText.get(); name && !nameColors.empty())
        name->color = nameColors[size_t(std::min(nameColorIndex(getUnitLEVEL()), int(nameColors.size()) - 1))];
    showKnightStars();
    if (auto* gem = knightPromoteNum.get()) gem->initDiaNum(getUnitLEVEL());
}

void ZNBattleUnit::showCharacterModel(int heroHashcode, int careerCode) {
    if (auto* figure = unit_character_model.get())
        figure->initCharacterModel(heroHashcode, ZNConstants::CharacterAnimType(careerCode), 0.6f);
}

// Maps levels 1 to 6 to entries 0 to 5 and holds values outside to the ends: 0 gives 0, 9 gives 5.
int ZNBattleUnit::nameColorIndex(int level) {
    // A unit below one star (an empty definition) takes the first colour, not entry −1.
    return std::clamp(level, 1, 6) - 1;
}

// An unknown hash code does not stop the set-up: a warning is logged, and the upgrade count,
// experience, potion bonuses and wake number all count as zero. The component is still created, so
// later steps have a hero to read.
void ZNBattleUnit::initHero(int heroHashcode) {
    unitHashcode = heroHashcode;
    ZNDataManager& dm = ZNDataManager::Instance();
    const auto knight = dm.GetHeroOwnedByHashcode(heroHashcode);
    const int id = dm.getHeroIdByHashCode(heroHashcode);
    if (!knight) platform::logWarning("battle unit: no knight has hash code ", heroHashcode, "; knight id 0");

    ZNHero& hero = gameObject().addComponent<ZNHero>();
    if (_heroController) _heroController->_hero = &hero;

    const int careerCode = ZNDataManager::getHeroCareerById(id);
    const ZNDataManager::HXHeroData data = dm.GetHeroDataByID(id, knight ? knight->starNumUpgradeTimes() : 0);
    // The figure takes the career code as the data gives it, while the stats and skills below use
    // the normalized one.
    showCharacterModel(heroHashcode, careerCode);

    const auto career = CareerType(ZNDataManager::normalizeCareerCode(careerCode));
    if (_heroController) _heroController->canEquipTwoStones = data.canEquipTwoStones;
    // Takes a pointer so that a missing knight can be passed as null and read as zero.
    const auto num = [](const std::string* text) { return text ? Number(*text) : Number::Zero; };
    // This level comes from experience and goes into the stat block; the skills further down are
    // chosen by the star number instead.
    const int expLevel = dm.getLevelByExp(num(knight ? &knight->n_exp() : nullptr));
    // Potions add to health, strength, magic damage and mana only; the other stats are those of
    // the definition. A base health of 500 with a potion total of 30 goes in as 530.
    hero.initHeroData(career, expLevel, data.starNum, data.hp + num(knight ? &knight->n_hpPotionAdd() : nullptr),
                      data.str + num(knight ? &knight->n_strPotionAdd() : nullptr), data.def, data.speed, data.cri,
                      data.criDmg, data.dodge, data.dmgReduction, data.dmgReflection, data.goldRate,
                      data.mgDamage + num(knight ? &knight->n_mgDamagePotionAdd() : nullptr), data.mgRate,
                      data.mp + num(knight ? &knight->n_mpPotionAdd() : nullptr), data.hpRegenPerTurn, id, data.name,
                      knight ? knight->wakeNum() : 0);
    addSkillByCareerType(career, data.starNum);
    showEnemyBlood = true;
}

namespace {
// The object the worn pieces' stat components go on.
platform::Object& modelObject(ZNBattleUnit& unit) {
    return unit.unit_model ? *unit.unit_model : unit.gameObject();
}

// Fills a slot's component from its record and table; see initArmor and the others.
// Returns the row used, or none when the component keeps its empty or default block.
template <class Piece>
const TableRow* fillPiece(Piece& piece, const std::shared_ptr<GDEEquipmentData>& slot, const ResourceTable& table,
                          bool matchIdText) {
    // A missing record and an equipment id of 0 both mean an empty slot.
    if (!slot || slot->equipId() == 0) {
        piece.initDataEmpty();
        return nullptr;
    }
    const std::string idText = std::to_string(slot->equipId());
    const auto row = std::find_if(table.begin(), table.end(), [&](const TableRow& r) {
        // The two ways differ for padded ids: a cell "007" matches equipment 7 as a number but not
        // as text.
        return matchIdText ? r["id"] == idText : ZNDataManager::getInteger(r["id"]) == slot->equipId();
    });
    // An id without a row keeps the constructor block and adds nothing.
    if (row == table.end()) return nullptr;
    const int up = slot->equipUpLv();
    const auto num = [&](std::string_view column) { return Number((*row)[column]); };
    const auto integer = [&](std::string_view column) { return ZNDataManager::getInteger((*row)[column]); };
    // The upgrade level raises the shown level (10 with 2 upgrades gives 12) and goes through the
    // growth formulas for health, strength, magic damage and mana. The other stats stay as in the
    // row.
    piece.initData(slot->equipLv() + up, ZNDataManager::getEquipHpByUpLv(num("hp"), up),
                   ZNDataManager::getEquipStrByUpLv(num("str"), up), integer("def"), integer("speed"),
                   integer("cri"), integer("criDamage"), integer("dodge"), integer("dmgReduction"),
                   integer("dmgReflection"), num("goldRate"), ZNDataManager::getEquipMgDamageByUpLv(num("mgDamage"), up),
                   integer("mgRate"), ZNDataManager::getEquipMpByUpLv(num("mp"), up), num("hpRegenPerTurn"),
                   integer("id"), ZNDataManager::getEquipNameTranslation((*row)["name"]), 0);
    // Points into the caller's table, so it is valid only while that table lives.
    return &*row;
}

// One slot: its stat component goes on the figure's object and into the hero
// controller's field; a row found fills it and gives its kind.
template <class Piece, class Kind>
void initSlot(ZNBattleUnit& unit, const std::shared_ptr<GDEEquipmentData>& slot, std::string_view tableName,
              bool matchIdText, platform::Ref<Piece> ZNHeroController::*field, Kind Piece::*kind,
              int (*parseKind)(std::string_view)) {
    // Added even for an empty slot, so the controller's field always refers to a component, if
    // only one with an empty block.
    Piece& piece = modelObject(unit).addComponent<Piece>();
    if (unit._heroController) unit._heroController.get()->*field = &piece;
    const ResourceTable table = ZNDataManager::Instance().ReadFromCSV(tableName);
    // The table is a local of this function and outlives this use of the row. Without a row the
    // piece keeps the kind it was constructed with.
    if (const TableRow* row = fillPiece(piece, slot, table, matchIdText)) piece.*kind = Kind(parseKind((*row)["type"]));
}
}  // namespace

void ZNBattleUnit::initArmor(int heroHashcode) {
    initSlot(*this, ZNDataManager::Instance().GetHeroEquipArmor(heroHashcode), "armor", false,
             &ZNHeroController::_armor, &ZNArmor::armorType, &ZNDataManager::getArmorTypeByString);
}

void ZNBattleUnit::initMasterHand(int heroHashcode) {
    // Both hands read the same table and use the same type parser; they differ in the slot asked
    // for, the component added and the controller field filled.
    initSlot(*this, ZNDataManager::Instance().GetHeroEquipMasterHand(heroHashcode), "handheld", false,
             &ZNHeroController::_masterHand, &ZNMasterHand::handheldType, &ZNDataManager::getHandheldTypeByString);
}

void ZNBattleUnit::initSlaveHand(int heroHashcode) {
    initSlot(*this, ZNDataManager::Instance().GetHeroEquipSlaveHand(heroHashcode), "handheld", false,
             &ZNHeroController::_slaveHand, &ZNSlaveHand::handheldType, &ZNDataManager::getHandheldTypeByString);
}

// The flag chooses both the slot record and the controller field, and the two must agree or one
// stone would overwrite the other's place.
void ZNBattleUnit::initStone(int heroHashcode, bool isSecondStone) {
    // A stone's row is found by the id cell's text.
    initSlot(*this, ZNDataManager::Instance().GetHeroEquipStone(heroHashcode, isSecondStone), "stone", true,
             isSecondStone ? &ZNHeroController::_stone2 : &ZNHeroController::_stone1, &ZNStone::stoneType,
             &ZNDataManager::getStoneTypeByString);
}

void ZNBattleUnit::addSkillByCareerType(CareerType careerType, int level) {
    // Appends to the list, which is why initHeroController clears it first; otherwise a second
    // set-up would double the skills.
    for (std::string& key : ZNSkillRegistry::careerSkills(int(careerType), level)) skills.push_back(std::move(key));
}

void ZNBattleUnit::showName() {
    platform::Text* name = nameText.get();
    if (!name) return;
    const int id = ZNDataManager::Instance().getHeroIdByHashCode(unitHashcode);
    platform::logInfo("show name:", id, "&", unitHashcode);
    // The special knights' names sit higher, above their taller figures.
    static constexpr std::array<float, 5> kLift{10.0f, 4.0f, 44.2f, 26.5f, 42.9f};
    // The range test guards the index: the first special id takes 10, the third 44.2, and an id
    // five above the first is already outside. Other knights keep the name where it is.
    if (id >= ZNDataManager::kFirstSpecialHeroId && id < ZNDataManager::kFirstSpecialHeroId + int(kLift.size()))
        platform::setLocalPosition(name->gameObject(), {0, kLift[size_t(id - ZNDataManager::kFirstSpecialHeroId)]});
    name->text = _heroController ? _heroController->Name : std::string();
}

// Empties the text but leaves its object active, so showName can bring the name back just by
// writing it again.
void ZNBattleUnit::hideName() {
    if (auto* name = nameText.get()) name->text.clear();
}

void ZNBattleUnit::showKnightStars() {
    const int level = getUnitLEVEL();
    // Level 3 lights the first three images and switches the rest off. From level 6 on none is
    // lit. Each image is set either way, so calling this again after a level change leaves no old
    // star behind.
    for (size_t i = 0; i < starImgs.size(); ++i) setShown(starImgs[i], level < 6 && int(i) < level);
}
