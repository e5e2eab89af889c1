/*
 * Prepares and carries out a forge of one or ten items. The chosen kind and level select a table
 * row, whose text parseMaterials splits into ids and counts; these feed the display, the checks
 * and the consumption alike. produce tests the stock and the bag, sets isProcessForge and starts
 * IEForge, which waits for the hammer, tests both again, takes the materials, shows the results
 * and then pays experience and essence. Whoever changes the kind or level must run setMaterialReq
 * before updateMaterialState, or the old materials stay on show.
 */
#include "items/KVForgeMaterial.h"

#include "items/ForgeHammer.h"
#include "items/KVBagPanel.h"
#include "items/KVForgePanel.h"
#include "items/KVForgeSuccess.h"
#include "items/KVForgeTenSuccess.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "foundations/Utility.h"

#include <algorithm>

namespace {
using Kind = ZNConstants::ForgeType;
std::string forgeMaterialTerm(const std::string& term) { return ZNGameManager::T(term); }
// Expects finished text, so callers translate the term first.
void forgeMaterialMessage(const std::string& text) { YWPopoutController::CreatePopoutMessage(text, 901); }
int forgeMaterialInteger(std::string_view s) { return ZNDataManager::getInteger(s); }
// A term's text with {0}, {1}, ... filled in.
std::string filled(std::string text, std::initializer_list<std::string> values) {
    int i = 0;
    // Values go in one after another, the first for {0}: "{0}-{1}" with 3 and 8 becomes "3-8". A
    // value that itself held "{1}" would be replaced in the next round.
    for (const auto& v : values) text = Utility::ReplaceAll(text, "{" + std::to_string(i++) + "}", v);
    return text;
}
// The count for this quest stops here, however many items a forge adds.
constexpr int kPugilistForges = 30;
constexpr int kTamerForgeStep = 2;
constexpr int kTamerPassLevel = 500;

// Gives the label that produce sends with its analytics event; it is not translated.
const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Armor: return "Armor";
    case Kind::Handheld: return "Handheld";
    case Kind::Stone: return "Stone";
    default: return "Potion";
    }
}
} // namespace

void KVForgeMaterial::OnDisable() {
    // A closed layer stops its sequence; nothing of it was applied, so the forge is free again.
    isProcessForge = false;
}

void KVForgeMaterial::initForgeMaterialPanel() {
    // The layer opens at the highest level allowed. forgeMaxLevel must therefore be set before
    // this call, as KVForgePanel::openKind does, and the level before setMaterialReq looks up its
    // row.
    forgeLevel = forgeMaxLevel;
    setMaterialReq();
    updateMaterialState();
    if (auto* t = forgeMaxLevelText.get()) t->text = forgeMaterialTerm("ForgingLevel") + std::to_string(forgeMaxLevel);
    if (auto* t = forgeLevelText.get()) t->text = std::to_string(forgeLevel);
}

// Takes the first row that matches both level and kind, then splits its materials text into the id
// and count fields.
void KVForgeMaterial::setMaterialReq() {
    const ResourceTable table = ZNDataManager::Instance().ReadFromCSV("forgeMaterial");
    for (const TableRow& row : table)
        if (forgeMaterialInteger(row["level"]) == forgeLevel && forgeMaterialInteger(row["type"]) == int(forgeType)) {
            forgeMaterialStr = row.getString("materials");
            break;
        }
    parseMaterials();
}

void KVForgeMaterial::parseMaterials() {
    // A text with three entries never reaches the fourth slot, so without this reset it would keep
    // the fourth material of the level shown before.
    materialId4 = materialReqNum4 = 0;
    int* ids[] = {&materialId1, &materialId2, &materialId3, &materialId4};
    int* counts[] = {&materialReqNum1, &materialReqNum2, &materialReqNum3, &materialReqNum4};
    // Entries are parted by '|' and hold id:count. "3:5|7:2" gives id 3 with count 5, then id 7
    // with count 2. The view points into forgeMaterialStr, which must not change during the loop.
    std::string_view rest = forgeMaterialStr;
    for (int slot = 0; slot < kSlots && !rest.empty(); ++slot) {
        const size_t bar = rest.find('|');
        const std::string_view entry = rest.substr(0, bar);
        // For the last entry there is no bar, and npos + 1 would wrap round to 0 and read the same
        // text again; an empty view ends the loop instead.
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
        const size_t colon = entry.find(':');
        *ids[slot] = forgeMaterialInteger(entry.substr(0, colon));
        *counts[slot] = colon == std::string_view::npos ? 0 : forgeMaterialInteger(entry.substr(colon + 1));
    }
}

// Returns a copy of the eight fields, so a running forge is not touched when the level buttons
// parse a new row.
KVForgeMaterial::Requirement KVForgeMaterial::requirement() const {
    return {{materialId1, materialId2, materialId3, materialId4},
            {materialReqNum1, materialReqNum2, materialReqNum3, materialReqNum4}};
}

// num1 is the amount needed and num2 the amount owned, which is the one printed. Needing 5 and
// owning 3 gives a red 3; owning exactly 5 gives a green 5.
std::string KVForgeMaterial::getTextColor(int num1, int num2) {
    return std::string(num2 < num1 ? "<color=#FF0000FF>" : "<color=#68C26CFF>") + std::to_string(num2) + "</color>";
}

void KVForgeMaterial::updateMaterialState() {
    for (int slot = 0; slot < kSlots; ++slot) updateMaterial(slot);
}

void KVForgeMaterial::updateMaterial(int slot) {
    const Requirement need = requirement();
    const int id = need.ids[size_t(slot)], count = need.counts[size_t(slot)];
    // Only the fourth slot is optional: its whole object is hidden when the id is 0 and shown
    // again when a level needs it.
    if (slot == 3) {
        if (auto* t = material4Trans.get()) t->setActive(id != 0);
        if (id == 0) return;
    }
    auto& dm = ZNDataManager::Instance();
    const ResourceTable rows = dm.ReadFromCSV("material");
    const TableRow* row = rows.findRow("id", std::to_string(id));
    // With no row for the id, the slot's picture and texts stay as they are.
    if (!row) return;
    const auto s = size_t(slot);
    if (auto* img = materialImg[s].get()) img->sprite = "Sprites/Material_assets/material" + std::to_string(id);
    if (auto* t = materialReqNumText[s].get()) t->text = "X" + std::to_string(count);
    if (auto* t = materialOwnNumText[s].get())
        t->text = filled(forgeMaterialTerm("MaterialNumOwned"), {getTextColor(count, dm.getMaterialNum(id))});
    if (auto* t = materialNameText[s].get()) t->text = forgeMaterialTerm(row->getString("name"));
}

void KVForgeMaterial::createMaterialDropHint(int id) {
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV("material");
    // The range shown when the material has no row. A row's lower bound is raised to at least 1,
    // so a minLV of 0 reads as 1.
    int from = 1, to = 10;
    if (const TableRow* row = rows.findRow("id", std::to_string(id))) {
        from = std::max(1, forgeMaterialInteger((*row)["minLV"]));
        to = forgeMaterialInteger((*row)["maxLV"]);
    }
    forgeMaterialMessage(filled(forgeMaterialTerm("MATERIAL_DROP_HINT"), {std::to_string(from), std::to_string(to)}));
}

void KVForgeMaterial::forgeLevelReduceBtnTapped() {
    if (forgeLevel < 2) return forgeMaterialMessage(forgeMaterialTerm("MinForgeLevel"));
    --forgeLevel;
    if (auto* t = forgeLevelText.get()) t->text = std::to_string(forgeLevel);
    setMaterialReq();
    updateMaterialState();
}

void KVForgeMaterial::forgeLevelAddBtnTapped() {
    // KVForgePanel::initForgePanel writes the full forge level into forgeMaxLevel, also after a
    // finished forge, so the potion limit has to be applied again here. At forge level 8 potions
    // still stop at 5.
    if (forgeType == Kind::Potion) forgeMaxLevel = std::min(forgeMaxLevel, kPotionMaxLevel);
    if (forgeLevel >= forgeMaxLevel) return forgeMaterialMessage(forgeMaterialTerm("MAXForgeLevel"));
    ++forgeLevel;
    if (auto* t = forgeLevelText.get()) t->text = std::to_string(forgeLevel);
    setMaterialReq();
    updateMaterialState();
}

void KVForgeMaterial::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }

// Ten items need ten times each count: with a count of 5, owning 49 fails and 50 passes. It works
// on the requirement passed in, so IEForge can test what was tapped, not what the layer shows by
// then.
bool KVForgeMaterial::materialsEnough(const Requirement& need, bool isTen) {
    const int m = isTen ? 10 : 1;
    auto& dm = ZNDataManager::Instance();
    for (int s = 0; s < kSlots; ++s)
        if (dm.getMaterialNum(need.ids[size_t(s)]) < m * need.counts[size_t(s)]) return false;
    return true;
}

// Takes the kind as an argument because forgeType may differ from the kind of a forge already
// under way.
bool KVForgeMaterial::bagFull(Kind kind, bool isTen) {
    auto& dm = ZNDataManager::Instance();
    switch (kind) {
    case Kind::Armor: return dm.checkArmorUnequipedUpToMaxNum(isTen);
    case Kind::Handheld: return dm.checkHandheldUnequipedUpToMaxNum(isTen);
    case Kind::Stone: return dm.checkStoneUnequipedUpToMaxNum(isTen);
    case Kind::Potion: return dm.checkPotionUpToMaxNum(isTen);
    default: return false;
    }
}

// The scarcest material sets the number. Owning 23 and 7 with counts 5 and 2 gives 23 / 5 = 4 and
// 7 / 2 = 3, so 3 single forges; for ten, 23 / 50 is already 0.
int KVForgeMaterial::checkRepeatForgeNum(bool isTen) const {
    const int m = isTen ? 10 : 1;
    const Requirement need = requirement();
    auto& dm = ZNDataManager::Instance();
    int fewest = kUnlimited;
    for (int s = 0; s < kSlots; ++s) {
        const int count = need.counts[size_t(s)];
        // Skipping a count of 0 avoids a division by zero. If no slot needs anything, the result
        // stays kUnlimited.
        if (count != 0) fewest = std::min(fewest, dm.getMaterialNum(need.ids[size_t(s)]) / (m * count));
    }
    return fewest;
}

// Does not test the stock itself; the caller must have had true from materialsEnough for the same
// requirement, as IEForge does.
void KVForgeMaterial::consume(const Requirement& need, bool isTen) {
    const int m = isTen ? 10 : 1;
    auto& dm = ZNDataManager::Instance();
    for (int s = 0; s < kSlots; ++s)
        if (need.ids[size_t(s)] != 0 && need.counts[size_t(s)] != 0)
            dm.consumeMaterial(need.ids[size_t(s)], m * need.counts[size_t(s)]);
}

int KVForgeMaterial::essenceOf(int level) { return level <= 5 ? 1 : level == 6 ? 2 : 3; }

void KVForgeMaterial::showBagBtnPanel() {
    auto* bag = bagPanel.get();
    if (!bag) return;
    // The bag comes over the forge.
    bag->open();
    bag->gameObject().setAsLastSibling();
}

void KVForgeMaterial::produce(bool isTen) {
    // One forge at a time, from the tap until its results show.
    if (isProcessForge) return;
    // Materials are tested before the bag, so with both at fault the player sees the message about
    // materials.
    if (!checkMaterialEnough(isTen)) return forgeMaterialMessage(forgeMaterialTerm("ResourcesNotEnough"));
    if (checkBagUpToMaxNum(isTen)) {
        // The alert is answered later, when this layer may be gone. The reference then gives null
        // and the answer does nothing, where a plain this pointer would dangle.
        platform::Ref<KVForgeMaterial> self(this);
        YWPopoutController::CreatePopoutAlert(
            "", forgeMaterialTerm("Inventory_Full_Rearrange"), 901, true, YWPopoutController::PopoutWindowAlertType::ConfrimOrCancel,
            [self](YWPopoutController&, YWPopoutController::ActionType a) {
                if (auto* m = self.get(); m && a == YWPopoutController::ActionType::OnConfirm) m->showBagBtnPanel();
            },
            "con");
        return;
    }
    // Set before the sequence starts, because the sequence is what clears it; from here a second
    // tap returns at the top.
    isProcessForge = true;
    engine().services().analytics->event((isTen ? "forgeTenLevel" : "forgeLevel") + std::to_string(forgeLevel),
                                         kindName(forgeType));
    startCoroutine(isTen ? IEForgeTenAnim() : IEForgeOneAnim());
}

void KVForgeMaterial::countClassQuests(Kind kind, int count) {
    auto& dm = ZNDataManager::Instance();
    auto& p = *dm.playerData;
    if (kind != Kind::Potion) {
        // Progress is held at 30: from 27, a ten forge gives min(30, 37) = 30. Potions take the
        // other branch and never count here.
        if (p.PugilistLv() == 1 && p.Pugilist2_1() < kPugilistForges)
            p.set_Pugilist2_1(std::min(kPugilistForges, p.Pugilist2_1() + count));
    } else if (dm.GetMaxPassLevel() > kTamerPassLevel && p.TamerUnlock() <= 1) {
        dm.AddTamerQuestProgress(kTamerForgeStep, count);
    }
}

// need is taken by value because requirement() returns a temporary; a reference to it would dangle
// once the sequence had paused.
platform::Sequence KVForgeMaterial::IEForge(bool isTen, Kind kind, int level, Requirement need) {
    const int m = isTen ? 10 : 1;
    countClassQuests(kind, m);
    co_await swingForgeHammer(forgeAnim, forgeAnimPanel);
    // Cleared before the checks, so each early return below also leaves the forge free for the
    // next tap.
    isProcessForge = false;
    // The stock may have changed while the hammer fell: nothing is taken that is not there.
    if (!materialsEnough(need, isTen)) co_return forgeMaterialMessage(forgeMaterialTerm("ResourcesNotEnough"));
    if (bagFull(kind, isTen)) co_return forgeMaterialMessage(forgeMaterialTerm("Inventory_Full_Rearrange"));
    consume(need, isTen);
    showResults(isTen, kind, level);
    // Runs after consume, so the owned counts on show are the reduced ones.
    updateMaterialState();
    auto& dm = ZNDataManager::Instance();
    // Experience is level times items: ten items at level 4 give 40. It must be stored before the
    // panel's addForgeExp, which adds nothing itself but animates the bar towards the stored
    // value.
    dm.addForgeExp(getForgeSuccessExp(level, m));
    if (auto* panel = forgePanel.get()) panel->addForgeExp();
    // Ten items at level 6 pay 2 * 10 = 20 essence.
    const int essence = essenceOf(level) * m;
    dm.addEssenceNum(Number(essence));
    forgeMaterialMessage(forgeMaterialTerm("C7ForgeText") + " +" + std::to_string(essence));
}

// Opens the layer for one or ten results, then hands the matching panel its kind and level. Both
// come from the tap, and both must be set before the panel's init call.
void KVForgeMaterial::showResults(bool isTen, Kind kind, int level) {
    platform::Object* layer = (isTen ? forgeTenSuccessLayer : forgeSuccessLayer).get();
    if (layer) {
        layer->transform.localScale = {1, 1};
        layer->setActive(true);
        UIEffectManager::Instance().showAnimFadeIn(*layer);
    }
    if (isTen) {
        if (auto* ten = forgeTenSuccess.get()) {
            ten->forgeType = kind;
            ten->forgeLevel = level;
            ten->initForgeTenSuccessPanel();
        }
    } else if (auto* one = forgeSuccess.get()) {
        one->forgeType = kind;
        one->forgeLevel = level;
        one->forgeMaterial = platform::Ref<KVForgeMaterial>(*this);
        one->initForgeSuccessPanel();
    }
}
