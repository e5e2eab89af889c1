/*
 * Prints the whole breakdown and the confirm question into one text field, and does nothing
 * without that field.
 */
#include "town/rebirth/KVRelicSelect.h"

#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"

void KVRelicSelect::UpdateStone() {
    if (!infoText) return;
    infoText->text = ZNGameManager::T("ReincarnateText") + "\n" + ZNGameManager::T("ElfStoneCalcuInfo") + "\n" +
                     stoneNumAdd.BillingInfo + "\n" + ZNGameManager::T("ConfirmRebornText");
}
