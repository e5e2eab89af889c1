/*
 * Each fill reads its table afresh, looks for the row whose id equals `itemId` written as text,
 * builds a sprite path and a translated name from it, and hands both to setFace, which writes them
 * to the widgets. Without such a row the fill returns before anything is touched. The two button
 * handlers need no earlier fill: one goes by `itemId`, the other by the index it is given, and
 * both show their text through explain.
 */
#include "knights/roster/KVSingleDrop.h"

#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
void explain(const std::string& text) {
    YWPopoutController::CreatePopoutAlert("", text, 901, true,
                                          YWPopoutController::PopoutWindowAlertType::ConfrimMessage, {}, "");
}

// Suffixes of the description terms by button index. They are not in numeric order: index 3 gives
// "Potion_DES_20".
constexpr int kPotionDescriptions[] = {19, 21, 22, 20};
} // namespace

// A missing picture is skipped, but a missing name text ends the fill, so the count is then left
// as it was.
void KVSingleDrop::setFace(const std::string& picture, const std::string& name, bool showNum) {
    if (auto* img = itemImg.get()) img->sprite = picture;
    auto* nameText = itemName.get();
    if (!nameText) return;
    nameText->text = name;
    auto* count = itemNumText.get();
    if (!count) return;
    count->gameObject().setActive(showNum);
    if (showNum) count->text = "X " + std::to_string(itemNum);
}

void KVSingleDrop::InitDropMaterial(bool showNum, bool isField) {
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV("material");
    const TableRow* row = rows.findRow("id", std::to_string(itemId));
    if (!row) return;
    if (isField) {
        auto& dm = ZNDataManager::Instance();
        const auto& p = *dm.playerData;
        const auto& s = *dm.settingData;
        const bool shown = (itemId != 10104 || p.DancerLv() != 0) && s.DancerVersion() &&
                           (itemId != 10105 || p.TamerLv() != 0) && s.TamerVersion();
        // Set both ways, so a card hidden by an earlier field fill comes back when its item may be
        // shown again.
        gameObject().setActive(shown);
        if (!shown) return;
    }
    setFace("Sprites/Material_assets/material" + std::to_string(itemId), ZNGameManager::T(row->getString("name")),
            showNum);
}

void KVSingleDrop::InitDropPotion(bool showNum) {
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV("potion");
    const TableRow* row = rows.findRow("id", std::to_string(itemId));
    if (!row) return;
    setFace("Sprites/PotionImage/" + row->getString("image"),
            ZNGameManager::T("POTION_NAME_" + std::to_string(itemId)), showNum);
}

void KVSingleDrop::InitDropEquip(std::string_view filename, bool showNum) {
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV(filename);
    const TableRow* row = rows.findRow("id", std::to_string(itemId));
    if (!row) return;
    setFace("Sprites/EquipImage/" + row->getString("image"), ZNDataManager::getEquipNameTranslation((*row)["name"]),
            showNum);
}

void KVSingleDrop::SummonStoneBtnTapped() {
    // Other ids open nothing, among them 10073 and 10075 to 10078, which lie between the accepted
    // ones.
    if ((itemId >= 10068 && itemId <= 10072) || itemId == 10074 || itemId == 10079)
        explain(ZNDataManager::getFiveRareKnightStoneDes(itemId));
}

std::string KVSingleDrop::potionExplanation(int index) {
    if (index < 0 || index > 3) return "";
    std::string text = ZNGameManager::T("Potion_DES_" + std::to_string(kPotionDescriptions[index]));
    // After an erase the search resumes at the same position, because the rest of the text has
    // moved there. "+{0}点" becomes "+{0}" or "+" depending on the mark in turn, and ends as "+".
    for (std::string_view mark : {"{0}", "点", "點"})
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) text.erase(at, mark.size());
    return text;
}

void KVSingleDrop::PotionStoneBtnTapped(int index) {
    // Without this check a bad index would open a popout with the empty text that
    // potionExplanation returns.
    if (index < 0 || index > 3) return;
    explain(potionExplanation(index));
}
