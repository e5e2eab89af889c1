/*
 * Draws one forged item, adds it to the player's data and fills the result panel, or fills the
 * same panel for an item that already exists. A draw starts in initForgeSuccessPanel, which goes
 * by forgeType, counts achievements and targets if something was granted, then decides whether to
 * offer another forge. Equipment from either route passes through initEquipPanel, which loads the
 * item fields that the upgrade reads later, so those fields have to describe the item on screen.
 * forgeType and forgeLevel must be set before a draw.
 */
#include "items/KVForgeSuccess.h"

#include "battle/effects/YWEffectManager.h"
#include "items/KVForgeMaterial.h"
#include "items/ZNSingleEquipItem.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
using Kind = ZNConstants::ForgeType;
std::string forgeSuccessTerm(const std::string& term) { return ZNGameManager::T(term); }
int forgeSuccessInteger(std::string_view s) { return ZNDataManager::getInteger(s); }
constexpr int kUnrankedBlade = 9999;

const char* tableOf(Kind kind) {
    switch (kind) {
    case Kind::Armor: return "armor";
    case Kind::Handheld: return "handheld";
    case Kind::Stone: return "stone";
    default: return "potion";
    }
}

int typeNumber(Kind kind, std::string_view word) {
    switch (kind) {
    case Kind::Armor: return ZNDataManager::getArmorTypeByString(word);
    case Kind::Handheld: return ZNDataManager::getHandheldTypeByString(word);
    default: return ZNDataManager::getStoneTypeByString(word);
    }
}

void alert(const std::string& term) {
    YWPopoutController::CreatePopoutAlert("", forgeSuccessTerm(term), 901, true, YWPopoutController::PopoutWindowAlertType::ConfrimMessage,
                                          {}, "");
}
} // namespace

KVForgeSuccess::Hooks& KVForgeSuccess::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

// Multiplies by five for each rarity step above 1: rarity 3 costs 2000 × 5 × 5 = 50000 and rarity
// 5 costs 1250000. A rarity of 1 or less skips the loop and stays at 2000.
long long KVForgeSuccess::goldUpgradePrice(int rarity) {
    long long price = 2000;
    for (int r = 1; r < rarity; ++r) price *= 5;
    return price;
}

// The result holds pointers into the table passed in, so that table must outlive the vector. No
// match gives an empty vector, which callers have to check before picking an index.
std::vector<const TableRow*> KVForgeSuccess::candidates(const ResourceTable& table, Kind kind, int level, int rarity) {
    std::vector<const TableRow*> out;
    for (const TableRow& row : table)
        if (forgeSuccessInteger(row["level"]) == level && forgeSuccessInteger(row["rarity"]) == rarity &&
            !(kind == Kind::Handheld && forgeSuccessInteger(row["id"]) == kUnrankedBlade))
            out.push_back(&row);
    return out;
}

// The level test comes first, so showPermanetPotion is asked only about rows of the wanted level.
// As its answer is random, two calls for one level can differ, and either can come back empty;
// pick from the same list that was tested.
std::vector<const TableRow*> KVForgeSuccess::potionCandidates(const ResourceTable& table, int level) {
    std::vector<const TableRow*> out;
    for (const TableRow& row : table)
        if (forgeSuccessInteger(row["level"]) == level && ZNDataManager::showPermanetPotion(row["id"])) out.push_back(&row);
    return out;
}

void KVForgeSuccess::showStats(bool state) {
    if (auto* s = statusPanel.get()) s->setActive(state);
}

void KVForgeSuccess::initForgeSuccessPanel() {
    // A forge's own result belongs to no ten-forge card; an upgrade must not refill one.
    singleEquipItem = {};
    // Cleared up front because the panel is reused: only equipment writes this text again, so a
    // potion would otherwise keep the career line of the item before it.
    if (auto* t = suitCareerText.get()) t->text.clear();
    showStats(true);
    bool drawn = false;
    switch (forgeType) {
    case Kind::Armor: drawn = forgeAArmor(); break;
    case Kind::Handheld: drawn = forgeAHandheld(); break;
    case Kind::Stone: drawn = forgeAStone(); break;
    case Kind::Potion:
        showStats(false);
        drawn = forgeAPotion();
        break;
    default: break;
    }
    auto& dm = ZNDataManager::Instance();
    if (drawn) {
        const bool potion = forgeType == Kind::Potion;
        dm.addAchievementDataByType(potion ? "forgePotion" : "forgeEquip", 1);
        // Indexed by the number of the forge kind, so the words have to stay in the order of the
        // enum.
        static constexpr const char* kTargets[] = {"armorAll", "handheldAll", "stoneAll", "potionAll"};
        dm.addTargetForgeNum(kTargets[int(forgeType)], 1);
    }
    auto* material = forgeMaterial.get();
    const bool again = material && material->checkMaterialEnough(false);
    showRepeatForgeBtn(again, again ? material->checkRepeatForgeNum(false) : 0);
}

// The rarity is rolled first, then a row is picked evenly among those of exactly that rarity and
// the panel's level. The number of rows therefore doesn't change how likely a rarity is, only how
// likely each item within it is: with four matching rows, each gets one chance in four.
bool KVForgeSuccess::forgeAEquip(Kind kind) {
    auto& dm = ZNDataManager::Instance();
    const int rarity = ZNDataManager::getForgeEquipRarityByProb();
    const ResourceTable table = dm.ReadFromCSV(tableOf(kind));
    const auto rows = candidates(table, kind, forgeLevel, rarity);
    if (rows.empty()) {
        platform::logWarning("forge: no ", tableOf(kind), " of level ", forgeLevel, " and rarity ", rarity,
                             "; nothing forged");
        return false;
    }
    const TableRow& row = *rows[size_t(engine().random().Range(0, int(rows.size())))];
    const int id = forgeSuccessInteger(row["id"]);
    // Has to run before the item is added, since it sets forgeItemType from the row and the calls
    // below pass that number on.
    initEquipPanel(kind, id);
    switch (kind) {
    case Kind::Armor: dm.addArmor(id, forgeLevel, 0, forgeItemType, 1); break;
    case Kind::Handheld:
        dm.addHandheld(id, forgeLevel, 0, forgeItemType, 1);
        dm.addTargetForgeWeaponNum(ZNConstants::HandheldType(forgeItemType), forgeLevel, 1);
        break;
    default: dm.addStone(id, forgeLevel, 0, forgeItemType, 1); break;
    }
    setCareerText(kind);
    return true;
}

bool KVForgeSuccess::forgeAPotion() {
    auto& dm = ZNDataManager::Instance();
    const ResourceTable table = dm.ReadFromCSV("potion");
    const auto rows = potionCandidates(table, forgeLevel);
    // Done before the draw can fail, so a potion forge never leaves the upgrade offer of an
    // earlier item standing.
    refreshUpgradeBtnState(false, 0);
    if (rows.empty()) {
        platform::logWarning("forge: no potion of level ", forgeLevel, "; nothing forged");
        return false;
    }
    const TableRow& row = *rows[size_t(engine().random().Range(0, int(rows.size())))];
    const int id = forgeSuccessInteger(row["id"]);
    showPotion(row, id);
    dm.addPotion(id, forgeSuccessInteger(row["canUseInGame"]) == 1, 1);
    return true;
}

void KVForgeSuccess::setCareerText(Kind kind) {
    auto* t = suitCareerText.get();
    if (!t) return;
    switch (kind) {
    case Kind::Armor: t->text = ZNDataManager::getArmorSuitCareerText(forgeItemType); break;
    case Kind::Handheld: t->text = ZNDataManager::getHandheldSuitCareerText(forgeItemType); break;
    default: t->text = ZNDataManager::getStoneSuitCareerText(forgeItemType); break;
    }
}

void KVForgeSuccess::initEquipPanel(Kind kind, int equipId) {
    forgeType = kind;
    showStats(true);
    const ResourceTable table = ZNDataManager::Instance().ReadFromCSV(tableOf(kind));
    const TableRow* row = table.findRow("id", std::to_string(equipId));
    if (!row) return;
    forgeItemId = equipId;
    forgeItemType = typeNumber(kind, (*row)["type"]);
    itemRarity = forgeSuccessInteger((*row)["rarity"]);
    if (auto* img = forgeImg.get()) img->sprite = "Sprites/EquipImage/" + row->getString("image");
    if (auto* n = forgeNameText.get()) n->text = ZNDataManager::getEquipNameTranslation((*row)["name"]);
    // Rarity counts from 1 and the frames from 0, so rarity 1 takes frames[0]. A rarity outside
    // the list leaves the frame unchanged instead of reading past the end.
    const auto& frames = YWEffectManager::Instance().equipFrameSps;
    if (auto* f = frameImg.get(); f && itemRarity >= 1 && size_t(itemRarity) <= frames.size())
        f->sprite = frames[size_t(itemRarity - 1)];
    if (auto* l = levelText.get()) l->text = forgeSuccessTerm("LV.") + std::to_string(forgeSuccessInteger((*row)["level"]));
    const std::pair<platform::Ref<platform::Text>*, const char*> stats[] = {
        {&forgeHp, "hp"}, {&forgeAtk, "str"}, {&forgeMp, "mp"}, {&forgeMgDamage, "mgDamage"}};
    for (auto [text, column] : stats)
        if (auto* t = text->get()) t->text = std::to_string(forgeSuccessInteger((*row)[column]));
    setStatus(*row);
    // Zero means no further stage: the offer is hidden and canUpgrade refuses. Since the id is
    // loaded with each item, an upgraded item can be upgraded again while its own row names
    // another stage.
    nextUpgradeId = forgeSuccessInteger((*row)["nextUpgradeId"]);
    refreshUpgradeBtnState(nextUpgradeId != 0, itemRarity);
    setCareerText(kind);
}

void KVForgeSuccess::setStatus(const TableRow& row) {
    auto* t = forgeDesText.get();
    if (!t) return;
    const std::string des = ZNDataManager::GetEquipDes(
        forgeSuccessInteger(row["cri"]), forgeSuccessInteger(row["criDamage"]), forgeSuccessInteger(row["dodge"]), forgeSuccessInteger(row["dmgReduction"]),
        forgeSuccessInteger(row["dmgReflection"]), forgeSuccessInteger(row["mgRate"]), Number(row["hpRegenPerTurn"]));
    t->text = des.empty() ? forgeSuccessTerm("EquipDesText") : des;
}

void KVForgeSuccess::showPotion(const TableRow& row, int id) {
    forgeItemId = id;
    itemRarity = forgeSuccessInteger(row["rarity"]);
    if (auto* img = forgeImg.get()) img->sprite = "Sprites/PotionImage/" + row.getString("image");
    if (auto* n = forgeNameText.get()) n->text = forgeSuccessTerm("POTION_NAME_" + std::to_string(id));
    const auto& frames = YWEffectManager::Instance().equipFrameSps;
    if (auto* f = frameImg.get(); f && itemRarity >= 1 && size_t(itemRarity) <= frames.size())
        f->sprite = frames[size_t(itemRarity - 1)];
    if (auto* l = levelText.get()) l->text = forgeSuccessTerm("LV.") + std::to_string(forgeSuccessInteger(row["level"]));
    if (auto* d = forgeDesText.get())
        d->text = ZNDataManager::Instance().GetPotionDes(forgeSuccessTerm(row.getString("des")), row["special"], false);
}

void KVForgeSuccess::initPotionPanel(int equipId) {
    forgeType = Kind::Potion;
    if (auto* t = suitCareerText.get()) t->text.clear();
    showStats(false);
    refreshUpgradeBtnState(false, 0);
    const ResourceTable table = ZNDataManager::Instance().ReadFromCSV("potion");
    if (const TableRow* row = table.findRow("id", std::to_string(equipId))) showPotion(*row, equipId);
}

void KVForgeSuccess::initMaterialPanel(int equipId) {
    // Comes before the lookup, so the offer is gone even for an id that the table lacks.
    // canUpgrade depends on this button state for materials, as forgeType isn't set here.
    refreshUpgradeBtnState(false, 0);
    const ResourceTable table = ZNDataManager::Instance().ReadFromCSV("material");
    const TableRow* row = table.findRow("id", std::to_string(equipId));
    if (!row) return;
    forgeItemId = equipId;
    if (auto* img = forgeImg.get()) img->sprite = "Sprites/Material_assets/material" + std::to_string(equipId);
    if (auto* n = forgeNameText.get()) n->text = forgeSuccessTerm(row->getString("name"));
    // These ids get a description of their own, the others a general text. Mind the gap: 10072 and
    // 10074 are included, 10073 is not.
    const bool summonStone = (equipId >= 10068 && equipId <= 10072) || equipId == 10074 || equipId == 10079;
    if (auto* d = forgeDesText.get())
        d->text = summonStone ? ZNDataManager::getFiveRareKnightStoneDes(equipId) : forgeSuccessTerm("MaterialDesText");
}

void KVForgeSuccess::refreshUpgradeBtnState(bool state, int rarity) {
    auto* layer = upgradeBtn.get();
    if (layer) layer->setActive(state);
    // The hook runs only when the offer is shown, so callers that hide it can pass 0 as the
    // rarity.
    if (state) hooks(engine()).refreshUpgradeOffer(*this, rarity);
}

void KVForgeSuccess::showRepeatForgeBtn(bool state, int num) {
    if (auto* b = repeatForgeBtn.get()) b->setActive(state);
    if (auto* t = repeatForgeText.get()) t->text = forgeSuccessTerm("YouCanForge") + std::to_string(num);
}

bool KVForgeSuccess::canUpgrade() const {
    const auto* layer = upgradeBtn.get();
    // All of this must hold when the reward comes in, not when the offer was tapped: panel visible
    // along with its parents, offer switched on, next stage known, kind an equipment one. The last
    // test relies on Stone being the highest equipment value in the enum.
    return gameObject().activeInHierarchy() && layer && layer->activeSelf() && nextUpgradeId != 0 &&
           forgeType != Kind::Potion && forgeType <= Kind::Stone;
}

void KVForgeSuccess::upgradeBtnTapped() {
    // A reward arriving after the panel closed or moved to another item upgrades nothing.
    if (!canUpgrade()) {
        platform::logInfo("forge: upgrade reward without an upgradable result; ignored");
        return;
    }
    // The roll runs from 0 to 99, so 0 to 69 succeed and 70 to 99 fail. A failure returns before
    // anything changes: the item is kept and the offer stays up.
    if (engine().random().Range(0, 100) >= kUpgradeChance) return alert("Upgrade_Equip_Fail_Retry");
    alert("C7Knight1");
    auto& dm = ZNDataManager::Instance();
    const int next = nextUpgradeId, old = forgeItemId, type = forgeItemType;
    // Null after a forge made by this panel, set when a ten-forge card opened it. The card has to
    // follow the upgrade, because the quick sale reads its id and rarity; a leftover rarity of 1
    // would still select it.
    ZNSingleEquipItem* card = singleEquipItem.get();
    switch (forgeType) {
    case Kind::Armor:
        if (card) card->InitArmor(next, true);
        dm.sellArmor(old, 0, 1);
        dm.addArmor(next, forgeLevel, 0, type, 1);
        break;
    case Kind::Handheld:
        if (card) card->InitHandheld(next, true);
        dm.sellHandheld(old, 0, 1);
        dm.addHandheld(next, forgeLevel, 0, type, 1);
        break;
    default:
        if (card) card->InitStone(next, true);
        dm.sellStone(old, 0, 1);
        dm.addStone(next, forgeLevel, 0, type, 1);
        break;
    }
    // Comes last, as it replaces forgeItemId with the new item; it also loads the rarity and next
    // stage that renew the offer.
    initEquipPanel(forgeType, next);
}

void KVForgeSuccess::repeatForgeBtnTapped() {
    // Hidden before the tap is passed on, so if that forge brings this panel up again, the hiding
    // doesn't undo it.
    gameObject().setActive(false);
    if (auto* material = forgeMaterial.get()) material->produceBtnTapped();
}

void KVForgeSuccess::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
