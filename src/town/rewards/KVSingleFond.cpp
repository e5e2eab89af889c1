/*
 * Draws one row of the chapter fund and pays its gems. The row's level and amount come from the
 * table by fondIndex, while the purchase, the best level and the claimed marks come from shared
 * game data. A tap redraws the row, pays only if it is still claimable, and redraws it as claimed.
 */
#include "town/rewards/KVSingleFond.h"

#include "platform/engine/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "town/rewards/KVRewardReveal.h"
#include "town/rewards/ClaimButtonLook.h"

#include <memory>

namespace {
GDESettingData& singleFondSettings() { return *ZNDataManager::Instance().settingData; }
// A missing list or an index past its end reads as 0, not claimed.
int gotState(int i) {
    const auto& list = singleFondSettings().fondGotState;
    return list && size_t(i) < list->size() ? (*list)[size_t(i)] : 0;
}
}  // namespace

void KVSingleFond::initFond() {
    if (fondIndex < 0 || fondIndex >= kRows) return platform::logWarning("fund: no row ", fondIndex);
    reqLvNum = kTable[fondIndex].level;
    rewardGemNum = kTable[fondIndex].gems;
    if (auto* t = gemText.get()) t->text = "X" + std::to_string(rewardGemNum);
    // The first row asks for level 0, so its title names no level.
    if (auto* t = titleText.get())
        t->text = fondIndex == 0 ? ZNGameManager::T("C5_FondGet1")
                                 : rewardgrants::fill(ZNGameManager::T("PassLevelMsg"), {reqLvNum});
    const int got = gotState(fondIndex);
    // With the fund bought and a best level of 250, rows 0 to 2 can be claimed, while row 3 waits
    // for level 300.
    isRewardCanGet = singleFondSettings().fondPurchaseState() != 0 && ZNDataManager::Instance().GetNewBestLevel() >= reqLvNum &&
                     got == 0;
    showClaimLook(rewardBtn, btnImg, btnBgSps, getText, isRewardCanGet, got == 1);
}

void KVSingleFond::getRewardBtnTapped() {
    // Drawn again first: a stale row never pays twice.
    initFond();
    if (!isRewardCanGet) return;
    auto& list = singleFondSettings().fondGotState;
    if (!list) list = std::make_shared<std::vector<int>>(30, 0);
    if (list->size() <= size_t(fondIndex)) list->resize(30, 0);
    (*list)[size_t(fondIndex)] = 1;
    // The list was changed in place, so the setter is called to pass the change on to the record
    // before the gems are given.
    singleFondSettings().Set_fondGotState();
    getGem(rewardGemNum);
    initFond();
}

void KVSingleFond::getGem(int num) { rewardgrants::getGem(num); }
