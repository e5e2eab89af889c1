/*
 * Fills the detail pane from the potion table and drives the use and cancel buttons.
 * initPotionDetail stores the row's effect text and target, which useBtnTapped later parses and
 * passes to the battle manager, so the pane must be filled before a use. usedId_ remembers the
 * spent potion, and cancelUseBtnTapped gives that one back.
 */
#include "skills/potions/KVPotionDetail.h"

#include "battle/effects/YWEffectManager.h"
#include "battle/turns/ZNActionPanelController.h"
#include "battle/turns/ZNBasicSkillController.h"
#include "battle/turns/ZNBattleManager.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/pages/KVSingleBagItem.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "skills/potions/KVPotionFunctions.h"
#include "skills/potions/KVPotionPanel.h"

#include <string>

namespace {
// Returns a pointer into the given table, so the table must outlive it. The first row with the id
// wins; null means there is none.
const TableRow* potionRow(const ResourceTable& table, int id) {
    for (const TableRow& row : table)
        if (ZNDataManager::getInteger(row["id"]) == id) return &row;
    return nullptr;
}

void setShown(const platform::Ref<platform::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

void KVPotionDetail::initEmptyPotionPanel() {
    if (itemImg) itemImg->sprite = "Sprites/empty";
    if (frameImg) frameImg->sprite = "Sprites/empty";
    for (auto* t : {itemName.get(), levelText.get(), itemNum.get(), itemDes.get()})
        if (t) t->text.clear();
    currPotion = nullptr;
    setShown(useBtn, false);
}

void KVPotionDetail::initPotionDetail() {
    if (!currPotion) return;
    ZNDataManager& dm = ZNDataManager::Instance();
    // Held in a local for the whole method, because row points into it.
    const ResourceTable table = dm.ReadFromCSV("potion");
    const TableRow* row = potionRow(table, currPotion->id);
    if (!row) return;
    const std::string id = std::string((*row)["id"]);
    if (itemImg) itemImg->sprite = "Sprites/PotionImage/" + std::string((*row)["image"]);
    const auto& frames = YWEffectManager::Instance().equipFrameSps;
    const int rarity = row->getInteger("rarity");
    // Rarity counts from 1 and the frames from 0, so rarity 1 takes frames[0]. A rarity outside
    // the list leaves the frame as it is.
    if (frameImg && rarity >= 1 && size_t(rarity) <= frames.size()) frameImg->sprite = frames[size_t(rarity - 1)];
    const std::string lv = ZNGameManager::T("LV.") + std::string((*row)["level"]);
    std::string name = ZNGameManager::T("POTION_NAME_" + id);
    // Level 1 is left out of the name; the separate level text shows it in any case.
    if (row->getInteger("level") > 1) name += lv;
    if (itemName) itemName->text = name;
    if (levelText) levelText->text = lv;
    specialStr = std::string((*row)["special"]);
    target = std::string((*row)["target"]);
    if (itemDes) itemDes->text = dm.GetPotionDes(ZNGameManager::T(std::string((*row)["des"])), specialStr, false);
    if (itemNum) itemNum->text = "X" + std::to_string(currPotion->itemNum);
    setShown(useBtn, true);
}

bool KVPotionDetail::parseSpecialStr() {
    ZNBattleManager* bm = battleManager.get();
    // The parsed result is held locally and copied to the manager only after both checks pass, so
    // a failure leaves its three fields unchanged.
    const auto effect = KVPotionFunctions::parse(specialStr, ZNDataManager::Instance().getMgDmgPerc());
    if (!bm || !effect) return false;
    bm->potionFuncionName = effect->name;
    bm->param1 = effect->param1;
    bm->param2 = effect->param2;
    return true;
}

void KVPotionDetail::useBtnTapped() {
    ZNBattleManager* bm = battleManager.get();
    if (!currPotion || !bm) return;
    // Copied before the potion is consumed, so the later steps do not depend on currPotion.
    const int id = currPotion->id;
    if (!parseSpecialStr()) {
        platform::logWarning("potion ", id, ": effect \"", specialStr, "\" cannot be used; the potion is kept");
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("PotionEffectUnreadable"), 901);
        return;
    }
    ZNDataManager& dm = ZNDataManager::Instance();
    dm.consumePotion(id, 1);
    usedId_ = id;
    bm->potionTarget = target;
    // True only for ids 10040 to 10042, both ends included.
    bm->showPotionTarget(id >= kFirstRevivePotion && id <= kLastRevivePotion);
    ZNGameManager::Instance().isUsingPotion = true;
    dm.addAchievementDataByType("usePotion", 1);
    if (potionPanel) potionPanel->closeBtnTapped();
    setShown(cancelBtn, true);
}

void KVPotionDetail::cancelUseBtnTapped() {
    ZNGameManager& gm = ZNGameManager::Instance();
    // Both tests are needed: in this class only a cancel sets usedId_ back to 0, so the id alone
    // does not show that a potion is still in use.
    if (!gm.isUsingPotion || usedId_ == 0) return;
    ZNDataManager::Instance().addPotion(usedId_, true, 1);
    // Cleared right after the refund, so a second tap returns above and cannot give the potion
    // back twice.
    usedId_ = 0;
    setShown(cancelBtn, false);
    gm.isUsingPotion = false;
    ZNBattleManager* bm = battleManager.get();
    // The refund and the flag are settled before this check, so they do not depend on a battle
    // manager; only the target display and the action panel do.
    if (!bm) return;
    bm->hideOptionalTarget();
    if (ZNActionPanelController* panel = bm->currentActionPanel.get()) {
        panel->refreshSKillsState();
        // Taps the first skill group in code, so the panel goes back to a skill choice after the
        // cancelled potion.
        if (!panel->skillGroups.empty() && panel->skillGroups.front()) panel->skillGroups.front()->BtnTapped();
    }
}
