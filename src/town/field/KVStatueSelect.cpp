/*
 * Fills the activation view and makes the normal or special attempt for the cell in statueItem.
 * Both buttons share activate, which checks the crystals, rolls, and on a win moves the record
 * from level 0 to 1 with its type. After that the view closes and the cell redraws, so the cell's
 * next tap leads to the upgrade view.
 */
#include "town/field/KVStatueSelect.h"

#include "foundations/Utility.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/field/KVSingleStatue.h"

namespace {
void statueSelectMessage(const char* term) {
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), KVSingleStatue::kPopoutOrder);
}
std::string statueSelectFill(const char* term, const std::string& value) {
    return Utility::ReplaceAll(ZNGameManager::T(term), "{0}", value);
}
} // namespace

void KVStatueSelect::initSelect() {
    // A win leaves the flag set, so each opening has to clear it here.
    isProcessing = false;
    KVSingleStatue* cell = statueItem.get();
    const std::string name = cell ? ZNGameManager::T(KVSingleStatue::nameTerm(cell->index)) : std::string();
    if (nameText1) nameText1->text = statueSelectFill("C7StatueText2", name);
    if (nameText2) nameText2->text = statueSelectFill("C7StatueText1", name);
    // These texts repeat the level 1 bonus of each type and must match the amounts given in
    // activate.
    if (effectText1) effectText1->text = statueSelectFill("C7ElfStore7", "10");
    if (effectText2) effectText2->text = statueSelectFill("C7ElfStore7", "20");
}

void KVStatueSelect::activeBtnLeftTapped() { activate(false); }
void KVStatueSelect::activeBtnRightTapped() { activate(true); }

void KVStatueSelect::activate(bool special) {
    auto& dm = ZNDataManager::Instance();
    KVSingleStatue* cell = statueItem.get();
    if (!cell) return;
    if (dm.getCrystalNum() < price) return statueSelectMessage("C7StatueText10");
    const int roll = engine().random().Range(0, 100);
    // Rolls 0 to 74 win a normal attempt, which is 75 values, and 0 to 34 win a special one, which
    // is 35.
    if (roll > (special ? 34 : 74)) {
        if (!special) dm.subCrystalNum(price); // a failed normal attempt still costs its price
        return statueSelectMessage("C7StatueText9");
    }
    // A second win while the view is still fading out stops here, so the level and bonus are not
    // raised twice.
    if (isProcessing) return;
    isProcessing = true;
    statueSelectMessage("C7StatueText8");
    dm.subCrystalNum(price);
    auto record = dm.getStatueByIndex(cell->index);
    record->set_upLv(record->upLv() + 1);
    // The type is written before initStatue runs, since the cell takes its frame, name and
    // percentages from it.
    record->set_specialType(special);
    dm.addAllBuffPerc(special ? 20 : 10);
    closeBtnTapped();
    cell->initStatue();
    cell->refreshEffect();
}

void KVStatueSelect::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
