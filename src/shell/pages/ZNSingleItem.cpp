// The list cell's fills and its tap. Knight faces differ only in scale, frame list and
// what they read (the table in `knightFill`'s callers); equipment faces in their table.
#include "shell/pages/ZNSingleItem.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVEquipUpTimes.h"
#include "shell/badges/KVKnightGemController.h"
#include "shell/badges/KVKnightWakeNum.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

namespace {
using K = ZNConstants::KnightSelectType;
using I = ZNConstants::ItemsType;

// A cell may lack some of its labels; an unset reference is skipped.
void singleItemSetText(const platform::Ref<platform::Text>& t, const std::string& s) {
    if (auto* p = t.get()) p->text = s;
}
}  // namespace

ZNSingleItem::Hooks& ZNSingleItem::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

// Codes below 23 are their own entry. Codes 23 to 27 drop by 14 and those from 28 by 17, so 23
// gives 9 and 28 gives 11.
int ZNSingleItem::careerIconIndex(int heroId) {
    int c = ZNDataManager::getHeroCareerById(heroId);
    if (c >= 23) c -= c >= 28 ? 17 : 14;
    return c;
}

// Frames are counted from 0: 3 stars give entry 2, and 6 or 9 stars give entry 5. A count of 0
// gives -1, which reaches the picture hook unchanged.
int ZNSingleItem::starFrameIndex(int starNum) { return std::min(starNum, 6) - 1; }

std::string ZNSingleItem::picture(Pictures list, int entry) {
    auto& h = hooks(engine());
    return h.picture ? h.picture(list, entry) : std::string();
}

// An empty name, from an unbound hook or a list without that entry, keeps the picture already
// shown.
void ZNSingleItem::setPicture(const platform::Ref<platform::Image>& img, Pictures list, int entry) {
    auto* p = img.get();
    if (!p) return;
    const std::string sprite = picture(list, entry);
    if (!sprite.empty()) p->sprite = sprite;
}

void ZNSingleItem::InitBattleHero(std::shared_ptr<GDEHeroData> h) {
    knightFill({Fill::BattleHero, ZNConstants::KNIGHTS_BIG_MODLE_RATIO, Pictures::RarityBattleFrame, true, true},
               std::move(h));
}
void ZNSingleItem::InitKnight(std::shared_ptr<GDEHeroData> h) {
    knightFill({Fill::Knight, ZNConstants::KNIGHTS_MODLE_RATIO, Pictures::KnightManageFrame, true, false},
               std::move(h));
}
void ZNSingleItem::InitSelectKnight(std::shared_ptr<GDEHeroData> h) {
    knightFill({Fill::SelectKnight, ZNConstants::KNIGHTS_BIG_MODLE_RATIO, Pictures::RarityBattleFrame, true, false},
               std::move(h));
}
void ZNSingleItem::InitHero(std::shared_ptr<GDEHeroData> h) {
    knightFill({Fill::Hero, ZNConstants::KNIGHTS_MODLE_RATIO, Pictures::RarityBattleFrame, false, true}, std::move(h));
}

// Shared by the four knight fills, which differ only in the face they pass. The kind and record
// are written before the null check, so a null record still turns the cell into a knight cell but
// leaves its ids and drawn face as they were.
void ZNSingleItem::knightFill(const KnightFace& face, std::shared_ptr<GDEHeroData> h) {
    type = I::Hero;
    filledAs = face.fill;
    hero = h;
    if (!h) return;
    auto& dm = ZNDataManager::Instance();
    itemId = h->id();
    itemHashcode = h->hashCode();
    // The force is looked up by hashcode, which tells one owned knight from another; the id names
    // the kind of knight and serves the definition and career lookups.
    singleItemSetText(fightForceText, dm.getHeroWithEquipFightForce(itemHashcode).ToString());
    int starNum = h->lv() + h->starNumUpgradeTimes();
    std::string name = ZNGameManager::T(h->name());
    // With a definition, star count and name come from the row for this id and number of star
    // upgrades, and replace those read from the owned record.
    if (face.definition) {
        const auto def = dm.GetHeroDataByID(itemId, h->starNumUpgradeTimes());
        starNum = def.starNum;
        name = ZNGameManager::T(def.name);
    }
    // The item picture and the figure share the cell, so a knight fill hides what an equipment
    // fill may have shown.
    if (auto* img = itemImg.get()) img->gameObject().setActive(false);
    if (auto* seat = characterModel.get())
        if (auto& show = hooks(engine()).showModel)
            show(*seat, itemHashcode, ZNDataManager::getHeroCareerById(itemId), face.scale);
    if (auto* t = levelText.get()) t->gameObject().setActive(true);
    setPicture(frameImg, face.frames, starFrameIndex(starNum));
    // Faces without a definition pass 0 to both badges, so a reused cell does not keep the last
    // knight's numbers.
    if (auto* w = knightWakeNum.get()) w->initWakeNum(face.definition ? h->wakeNum() : 0);
    if (auto* g = knightPromoteNum.get()) g->initDiaNum(face.definition ? starNum : 0);
    if (face.definition)
        if (auto* icon = careerImg.get()) {
            setPicture(careerImg, Pictures::CareerIcon, careerIconIndex(itemId));
            ZNDataManager::addRareKnightTag(*icon, itemId, 1);
        }
    // The level shown is worked out from experience; lv() counts towards the stars instead.
    singleItemSetText(levelText, std::to_string(dm.getLevelByExp(Number(h->n_exp()))));
    singleItemSetText(nameText, name);
    if (auto* s = statusImg.get()) {
        s->gameObject().setActive(true);
        setPicture(statusImg, Pictures::HeroStatus, h->state());
    }
    // equipFill switches the count back on, so a cell can change between the two kinds in either
    // direction.
    if (auto* n = numText.get()) n->gameObject().setActive(false);
}

// itemLevel and itemNum are inputs here although they are not parameters: the caller sets them
// first. An id without a row changes the kind and drops the knight, but keeps the old itemId and
// face.
void ZNSingleItem::equipFill(Fill fill, int id, int upLv) {
    static constexpr struct {
        Fill fill;
        I type;
        const char* table;
    } kKinds[] = {{Fill::Armor, I::Armor, "armor"}, {Fill::Sword, I::Sword, "handheld"},
                  {Fill::Shield, I::Shield, "handheld"}, {Fill::Stone, I::Stone, "stone"}};
    // The result is dereferenced unchecked, so fill must be one of the four kinds in the table, as
    // it is in the Init methods. A new equipment kind needs a row here first.
    const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](auto& k) { return k.fill == fill; });
    type = kind->type;
    filledAs = fill;
    hero.reset();
    const ResourceTable table = ZNDataManager::Instance().ReadFromCSV(kind->table);
    const TableRow* row = table.findRow("id", std::to_string(id));
    if (!row) return;
    itemId = id;
    if (auto* img = itemImg.get()) {
        img->gameObject().setActive(true);
        img->sprite = "Sprites/EquipImage/" + row->getString("image");
    }
    itemUpLv = upLv;
    if (auto* badge = equipUpTimes.get()) badge->initequipUpNum(upLv);
    singleItemSetText(nameText, ZNDataManager::getEquipNameTranslation(row->getString("name")));
    if (auto* t = levelText.get()) t->gameObject().setActive(true);
    // The list passes base level plus upgrades as itemLevel, so a level 10 piece with 2 upgrades
    // shows 12 here and passes 2 to the badge.
    singleItemSetText(levelText, ZNGameManager::T("LV.") + std::to_string(itemLevel));
    // Rarity counts from 1 and the frame list from 0, so rarity 3 takes entry 2.
    setPicture(frameImg, Pictures::EquipFrame, row->getInteger("rarity") - 1);
    if (auto* n = numText.get()) n->gameObject().setActive(true);
    // A single piece shows no count; a stack of 3 shows X3.
    singleItemSetText(numText, itemNum == 1 ? std::string() : "X" + std::to_string(itemNum));
}

// The codes are the hero states the purpose lists filter on: 0 idle, 1 battle, 2 dispatch, 3
// mission, 4 recruit. Any other code gives an empty text.
std::string ZNSingleItem::getStatustext(int state) {
    switch (state) {
    case 0: return "空闲中";
    case 1: return "出战中";
    case 2: return "派遣中";
    case 3: return "任务中";
    case 4: return "招募中";
    default: return "";
    }
}

// The tap uses the purpose's number as the index, so an entry added or moved in the enum must be
// matched at the same place here. A null entry makes the tap do nothing.
const std::array<ZNSingleItem::Handler, 16>& ZNSingleItem::knightHandlers() {
    // In the order of the purposes, NewClass (0) to TamerDungeon (15).
    static const std::array<Handler, 16> table = {
        &ZNSingleItem::chooseKnightToNewClass,       &ZNSingleItem::chooseKnightToBattle,
        &ZNSingleItem::chooseKnightToDispatch,       nullptr,  // Mission
        nullptr,                                     // Recruit
        &ZNSingleItem::showInKnightList,             &ZNSingleItem::useOnePotion,
        &ZNSingleItem::chooseKnightToTrain,          &ZNSingleItem::chooseKnightToTrainConsume,
        &ZNSingleItem::chooseKnightToPromoteConsume, &ZNSingleItem::chooseKnightToStarUp,
        &ZNSingleItem::chooseKnightToWake,           &ZNSingleItem::chooseKnightToReplace,
        &ZNSingleItem::chooseKnightToPromote,        &ZNSingleItem::chooseKnightToDancerQuest,
        &ZNSingleItem::chooseKnightToTamerDungeon,
    };
    return table;
}

// Nothing about the tap is stored by the fill except the kind: the purpose and the upgrade flag
// are read now, so the same cell can act differently after the game state changes.
void ZNSingleItem::BtnTapped() {
    auto& gm = ZNGameManager::Instance();
    if (type != I::Hero) {
        // The nearest chooser of the running kind: the upgrade's while it picks an item.
        for (platform::Object* o = &gameObject(); o; o = o->parent())
            for (auto* host : o->getComponents<ZNEquipCellHost>())
                if (host->picksForUpgrade() == gm.isStrengthenEquip)
                    return host->equipChosen(itemId, itemLevel, itemUpLv, type);
        // An equipment tap ends here even when no chooser matched, and never reaches the knight
        // handlers.
        return;
    }
    if (!gm.isSelectKnight) return;
    const int purpose = int(gm.knightSelectType);
    const auto& table = knightHandlers();
    // Guards the array against a purpose outside its 16 entries before the null test reads it.
    if (purpose < 0 || purpose >= int(table.size()) || !table[size_t(purpose)]) return;
    (this->*table[size_t(purpose)])();
}

// Climbs from the parent to the nearest host, so with nested hosts the innermost one gets the tap.
// Null when the cell stands outside any host.
ZNKnightCellHost* ZNSingleItem::knightHost() const {
    for (platform::Object* o = gameObject().parent(); o; o = o->parent())
        if (auto* host = o->getComponent<ZNKnightCellHost>()) return host;
    return nullptr;
}

void ZNSingleItem::toHost(ZNConstants::KnightSelectType purpose) {
    if (auto* host = knightHost()) host->knightChosen(purpose, itemHashcode, *this);
}

// The seat changes happen whether or not a picker holds the cell.
void ZNSingleItem::chooseKnightToBattle() {
    auto& dm = ZNDataManager::Instance();
    // A knight who is not idle gives up his present place before he takes the new seat; the other
    // order could undo the seating.
    if (dm.GetHeroState(itemHashcode) != 0) dm.removeFromTeam(itemHashcode);
    dm.SetHeroTeam(ZNGameManager::Instance().currentHeroTeamIndex, itemHashcode);
    // The host is told last, so it finds the team already changed.
    toHost(K::Battle);
}

void ZNSingleItem::chooseKnightToDispatch() {
    auto& dm = ZNDataManager::Instance();
    if (dm.GetHeroState(itemHashcode) != 0) dm.removeFromTeam(itemHashcode);
    // The dispatch seat comes from the same currentHeroTeamIndex as the battle seat, so it must be
    // set for the dispatch team before the tap.
    dm.addToDispatchTeam(ZNGameManager::Instance().currentHeroTeamIndex, itemHashcode);
    toHost(K::Dispatch);
}

void ZNSingleItem::hireBtnTapped() {
    // The button answers only while hiring is on, and an unbound hook makes the tap do nothing.
    if (!ZNGameManager::Instance().isHireKnignt) return;
    if (auto& hire = hooks(engine()).hireTapped) hire(*this);
}

void ZNSingleItem::HeroInfoBtnTapped() {
    if (auto* host = knightHost()) host->knightInfo(itemHashcode);
}

void ZNSingleItem::equipDetailBtnTapped() {
    if (auto& detail = hooks(engine()).equipDetail) detail(*this);
    else platform::logInfo("bag item detail: not built yet");
}
