// Filling the knight sheet: the knight's own block, the five slots, the totals.
#include "knights/roster/ZNHeroDetail.h"

#include "battle/figures/CharacterModelController.h"
#include "battle/effects/YWEffectManager.h"
#include "battle/turns/ZNSkillPanelController.h"
#include "knights/roster/KVHeroInfo.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNStatComponents.h"
#include "shell/badges/KVKnightGemController.h"
#include "shell/badges/KVKnightWakeNum.h"
#include "shell/badges/KVRedDots.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNSingleItem.h"

#include <algorithm>

namespace {
void heroDetailSetText(const platform::Ref<platform::Text>& t, const std::string& s) {
    if (auto* p = t.get()) p->text = s;
}
void heroDetailSetActive(const platform::Ref<platform::Object>& o, bool on) {
    if (auto* p = o.get()) p->setActive(on);
}
// Matches are numbered in the order getComponentsInChildren returns them. An nth past the last
// match gives an empty Ref, which findStatBlocks takes as the cue to add the component itself.
template <class T> platform::Ref<T> childBlock(platform::Object& root, int nth) {
    auto all = root.getComponentsInChildren<T>(true);
    return size_t(nth) < all.size() ? platform::Ref<T>(*all[size_t(nth)]) : platform::Ref<T>();
}
// The fallback is a static string so the returned reference stays valid after the call. A negative
// index and one past the end both give the empty name, which setPicture treats as "no change".
const std::string& pictureAt(const std::vector<std::string>& list, int i) {
    static const std::string none;
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : none;
}
// An empty name leaves the present sprite in place, so a career, star or state without a picture
// keeps showing the one set before. heroDetailSetText differs: it writes an empty text and so
// clears the line.
void setPicture(const platform::Ref<platform::Image>& img, const std::string& sprite) {
    if (auto* p = img.get(); p && !sprite.empty()) p->sprite = sprite;
}
}  // namespace

ZNHeroDetail::Hooks& ZNHeroDetail::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

void ZNHeroDetail::Awake() { findStatBlocks(); }

// Runs from Awake and again at the start of every fill, so a fill that comes before Awake still
// finds its blocks. The code that follows dereferences _hero without a check and relies on this
// having run.
void ZNHeroDetail::findStatBlocks() {
    if (!_hero) _hero = childBlock<ZNHero>(gameObject(), 0);
    if (!_hero) _hero = gameObject().addComponent<ZNHero>();
    if (!_armor) _armor = childBlock<ZNArmor>(gameObject(), 0);
    if (!_armor) _armor = gameObject().addComponent<ZNArmor>();
    if (!_masterHand) _masterHand = childBlock<ZNMasterHand>(gameObject(), 0);
    if (!_masterHand) _masterHand = gameObject().addComponent<ZNMasterHand>();
    if (!_slaveHand) _slaveHand = childBlock<ZNSlaveHand>(gameObject(), 0);
    if (!_slaveHand) _slaveHand = gameObject().addComponent<ZNSlaveHand>();
    // The two stones share one type, so only their position among the matches tells them apart.
    // With a single stone component present it becomes _stone1, and a second is added for _stone2.
    _stone1 = childBlock<ZNStone>(gameObject(), 0);
    _stone2 = childBlock<ZNStone>(gameObject(), 1);
    if (!_stone1) _stone1 = gameObject().addComponent<ZNStone>();
    if (!_stone2) _stone2 = gameObject().addComponent<ZNStone>();
}

// An unknown state gives the empty string, which showState writes and so clears the line.
std::string ZNHeroDetail::statusText(int state) {
    switch (state) {
    case 0: return ZNGameManager::T("Idle");
    case 1: return ZNGameManager::T("Selected");
    case 2: return "派遣中";
    case 3: return "任务中";
    case 4: return "招募中";
    default: return "";
    }
}

// Either condition is enough, and both ends of the id range count: a 3-star knight with id
// 10000007 is of high rarity, one with id 10000008 is not. fireBtnTapped uses this to decide
// whether to ask first.
bool ZNHeroDetail::isHighRarity(int starNum, int id) { return starNum > 3 || (id >= 10000001 && id <= 10000007); }

// The order of the steps matters. heroHashcode is set before setSlot reads it, setHero decides
// canEquipTwoStones before the stone slots are handled, and the blocks are filled before they are
// summed and printed.
void ZNHeroDetail::InitHeroDetailPanel(int hashcode) {
    findStatBlocks();
    auto& dm = ZNDataManager::Instance();
    const int id = dm.getHeroIdByHashCode(hashcode);
    const auto record = dm.GetHeroOwnedByHashcode(hashcode);
    // Without a record the fill stops before the sheet's own fields or texts are touched, so the
    // knight shown before stays on it.
    if (!record) return;
    heroId = id;
    heroHashcode = hashcode;
    skills.clear();
    if (auto* m = heroHeadImg.get())
        m->initCharacterModel(hashcode, ZNConstants::CharacterAnimType(ZNDataManager::getHeroCareerById(id)),
                              ZNConstants::KNIGHTS_BIG_MODLE_RATIO);
    setHero(*record);
    setSlot(Slot::Armor);
    setSlot(Slot::MasterHand);
    setSlot(Slot::SlaveHand);
    setSlot(Slot::Stone1);
    // With one stone slot the second block is not refilled and may still hold an earlier knight's
    // stone. InitHeroBasicProperties leaves it out of the sum by the same flag.
    heroDetailSetActive(stone2Button, canEquipTwoStones);
    if (canEquipTwoStones) setSlot(Slot::Stone2);
    InitHeroBasicProperties();
    setStatus();
    const int career = ZNSingleItem::careerIconIndex(id);
    heroDetailSetText(heroCareerText, ZNDataManager::getCareerStr(career));
    setPicture(heroCareerIconImg, pictureAt(YWEffectManager::Instance().careerIconSps, career));
    // The fight force comes from the data manager by hashcode and is not worked out from the
    // totals summed above.
    heroDetailSetText(fightForce, dm.getHeroWithEquipFightForce(hashcode).ToString());
    heroDetailSetText(heroLevel, "Lv." + std::to_string(dm.getLevelByExp(Number(record->n_exp()))));
    showState(record->state());
    // The skills were chosen by setHero earlier in this fill, so the panel must come after it.
    if (auto* row = skillPanelController.get()) row->initSkillPanel(skills, this, id);
    if (auto* dot = redDotController.get()) {
        dot->hashcode = hashcode;
        dot->CheckRedDot();
    }
    refreshFireBtn();
}

// The state's line and picture; the remove button serves every team but none. A
// mission cannot be left from here, so its knight shows no remove button either.
void ZNHeroDetail::showState(int state) {
    heroState = state;
    heroDetailSetText(currentStatus, statusText(state));
    // The button shows for states 1, 2 and 4, the three that removeFromTeamBtnTapped acts on.
    heroDetailSetActive(removeFromTeamBtn, state != 0 && state != 3);
    setPicture(heroStatusImg, pictureAt(YWEffectManager::Instance().heroStatusSps, state));
}

void ZNHeroDetail::refreshFireBtn() {
    auto& open = hooks(engine()).hireTenOpen;
    // The hook is a plain function that may not be set. An unset hook counts as a closed hire
    // panel, so the fire button shows.
    heroDetailSetActive(fireFromTeamBtn, !(open && open()));
}

void ZNHeroDetail::setHero(const GDEHeroData& record) {
    auto& dm = ZNDataManager::Instance();
    const int id = record.id();
    // The definition is looked up with the number of star upgrades as well as the id. Its starNum
    // then drives the frame, the gems, the star-up button, the stat block and the skills, so they
    // agree with one another.
    const auto def = dm.GetHeroDataByID(id, record.starNumUpgradeTimes());
    _id = id;
    canEquipTwoStones = def.canEquipTwoStones;
    if (auto* icon = heroCareerIconImg.get()) ZNDataManager::addRareKnightTag(*icon, id, 1);
    auto& effects = YWEffectManager::Instance();
    setPicture(heroFrameImg, pictureAt(effects.heroDetailFrameSps, ZNSingleItem::starFrameIndex(def.starNum)));
    if (auto* w = knightWakeNum.get()) w->initWakeNum(record.wakeNum());
    if (auto* g = knightPromoteNum.get()) g->initDiaNum(def.starNum);
    // Five stars is the top: a 4-star knight still gets the button, a 5-star one does not.
    heroDetailSetActive(starUpBtn, def.starNum < 5);
    setPicture(heroStatusImg, pictureAt(effects.heroStatusSps, record.state()));
    const int career = ZNSingleItem::careerIconIndex(id);
    // The defence gain of potions is not part of the sheet's block.
    _hero->initHeroData(CareerType(career), dm.getLevelByExp(Number(record.n_exp())), def.starNum,
                        def.hp + Number(record.n_hpPotionAdd()), def.str + Number(record.n_strPotionAdd()), def.def,
                        def.speed, def.cri, def.criDmg, def.dodge, def.dmgReduction, def.dmgReflection,
                        def.goldRate, def.mgDamage + Number(record.n_mgDamagePotionAdd()), def.mgRate,
                        def.mp + Number(record.n_mpPotionAdd()), def.hpRegenPerTurn, id, def.name,
                        record.wakeNum());
    skills = KVHeroInfo::skillsOf(career, def.starNum);
    careerType = CareerType(career);
}

// The switch picks the worn record, the stat block, the picture and the table; the rest is common
// to the five slots. Both hands read the default "handheld" table.
void ZNHeroDetail::setSlot(Slot slot) {
    auto& dm = ZNDataManager::Instance();
    const int h = heroHashcode;
    std::shared_ptr<GDEEquipmentData> worn;
    ZNBasicProperty* block = nullptr;
    platform::Ref<platform::Image> img;
    const char* table = "handheld";
    switch (slot) {
    case Slot::Armor: worn = dm.GetHeroEquipArmor(h), block = _armor.get(), img = armorImg, table = "armor"; break;
    case Slot::MasterHand: worn = dm.GetHeroEquipMasterHand(h), block = _masterHand.get(), img = masterHandImg; break;
    case Slot::SlaveHand: worn = dm.GetHeroEquipSlaveHand(h), block = _slaveHand.get(), img = slaveHandImg; break;
    case Slot::Stone1: worn = dm.GetHeroEquipStone(h, false), block = _stone1.get(), img = stone1Img, table = "stone"; break;
    case Slot::Stone2: worn = dm.GetHeroEquipStone(h, true), block = _stone2.get(), img = stone2Img, table = "stone"; break;
    }
    const ResourceTable rows = dm.ReadFromCSV(table);
    // No record, an equipId of 0 and an id that the table lacks end alike with a null row, and the
    // slot is then shown as empty.
    const TableRow* row = worn && worn->equipId() != 0 ? rows.findRow("id", std::to_string(worn->equipId())) : nullptr;
    if (!row) {
        setPicture(img, "Sprites/add");
        // The block must be emptied, not just left: InitHeroBasicProperties adds it whether or not
        // something is worn, so the numbers of a piece taken off would stay in the totals.
        if (block) block->initDataEmpty();
        return;
    }
    setPicture(img, "Sprites/EquipImage/" + row->getString("image"));
    if (!block) return;
    // The upgrade level raises hp, str, mgDamage and mp through their own formulas. The remaining
    // columns are passed on as the table has them.
    const int up = worn->equipUpLv();
    // Builds the Number from the column's text, so the value does not pass through an int.
    auto big = [&](const char* column) { return Number(row->getString(column)); };
    block->initData(worn->equipLv(), ZNDataManager::getEquipHpByUpLv(big("hp"), up),
                    ZNDataManager::getEquipStrByUpLv(big("str"), up), row->getInteger("def"),
                    row->getInteger("speed"), row->getInteger("cri"), row->getInteger("criDamage"),
                    row->getInteger("dodge"), row->getInteger("dmgReduction"), row->getInteger("dmgReflection"),
                    big("goldRate"), ZNDataManager::getEquipMgDamageByUpLv(big("mgDamage"), up),
                    row->getInteger("mgRate"), ZNDataManager::getEquipMpByUpLv(big("mp"), up),
                    big("hpRegenPerTurn"), worn->equipId(),
                    ZNDataManager::getEquipNameTranslation(row->getString("name")), 0);
}

// The totals start by assignment from the knight's block, so a repeated fill does not pile up. A
// knight of 540 hp with 60 from armor and 25 from a stone comes to 625 before the relics. ID and
// Name stay the knight's own.
void ZNHeroDetail::InitHeroBasicProperties() {
    const ZNHero& h = *_hero;
    HP = h.HP, STR = h.STR, DEF = h.DEF, SPEED = h.SPEED, CRI = h.CRI, CRIDmg = h.CRIDmg, DODGE = h.DODGE;
    DmgReduction = h.DmgReduction, DmgReflection = h.DmgReflection, GoldRate = h.GoldRate, MGDamage = h.MGDamage;
    MGRate = h.MGRate, MP = h.MP, HPRegenPerTurn = h.HPRegenPerTurn, ID = h.ID, Name = h.Name;
    std::vector<const ZNBasicProperty*> worn = {_armor.get(), _masterHand.get(), _slaveHand.get(), _stone1.get()};
    if (canEquipTwoStones) worn.push_back(_stone2.get());
    for (const ZNBasicProperty* b : worn) {
        if (!b) continue;
        HP = HP + b->HP, STR = STR + b->STR, DEF += b->DEF, SPEED += b->SPEED, CRI += b->CRI;
        CRIDmg += b->CRIDmg, DODGE += b->DODGE, DmgReduction += b->DmgReduction;
        DmgReflection += b->DmgReflection, GoldRate = GoldRate + b->GoldRate, MGDamage = MGDamage + b->MGDamage;
        MGRate += b->MGRate, MP = MP + b->MP, HPRegenPerTurn = HPRegenPerTurn + b->HPRegenPerTurn;
    }
    // The relics come last so that they work on the sum of knight and equipment, not on the knight
    // alone.
    addRelicEffect();
}

// Prints the fields as they stand and must therefore follow InitHeroBasicProperties.
void ZNHeroDetail::setStatus() {
    heroDetailSetText(heroHp, HP.ToString());
    heroDetailSetText(heroAtk, STR.ToString());
    heroDetailSetText(heroMp, MP.ToString());
    heroDetailSetText(heroMgDamage, MGDamage.ToString());
    heroDetailSetText(heroName, Name);
    // DEF, SPEED and GoldRate are in the totals but are not passed to this description.
    heroDetailSetText(heroStatus, ZNDataManager::GetEquipDes(CRI, CRIDmg, DODGE, DmgReduction, DmgReflection, MGRate,
                                                    HPRegenPerTurn));
}
