/*
 * Shows and pays one tier of the spending rebate. initConsume fills the cell from the tier tables
 * and derives the claimable flag from currNum and the consumeGotState list. A tap refreshes
 * currNum, runs it again, checks the potion bag, grants, sets the flag and redraws. That potion
 * check is the one thing that can refuse a claimable tier, and it stands before the first grant.
 */
#include "shop/offers/KVSingleConsumeGem.h"

#include "platform/engine/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVRedDots.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shop/offers/RebateRewards.h"
#include "town/rewards/KVRewardReveal.h"
#include "town/rewards/ClaimButtonLook.h"

namespace rr = rebaterewards;

namespace {
GDESettingData& singleConsumeGemSettings() { return *ZNDataManager::Instance().settingData; }
}  // namespace

void KVSingleConsumeGem::initConsume() {
    if (consumeIndex < 0 || consumeIndex >= rr::kTiers)
        return platform::logWarning("rebate: no spending tier ", consumeIndex);
    const int i = consumeIndex;
    reqNum = KVReddotChargeConsume::kConsumeTiers[i];
    if (auto* t = titleText.get()) t->text = rewardgrants::fill(ZNGameManager::T("C5_RebateConsume11"), {reqNum});
    rewardCoinNum = rr::coins(i);
    rewardPotionID = rr::kPotions[i].id;
    rewardPotionNum = rr::kPotions[i].count;
    rewardElfStoneNum = kElfStones[i];
    std::string extra;
    // A count of 0 leaves extra empty; tier 6 gives a comma and the term filled with grade 3 and
    // 50.
    if (kStones[i].num)
        extra = "," + rewardgrants::fill(ZNGameManager::T("C5_RebateConsume2"), {kStones[i].grade, kStones[i].num});
    // The coin text ends in its own comma, so the potion text follows directly, while the elf
    // stones need one written here.
    if (auto* t = rewardText.get())
        t->text = rr::getCoinText(rewardCoinNum) + rr::getPotionText(rewardPotionID, rewardPotionNum) + "," +
                  rr::getElfStoneText(rewardElfStoneNum) + extra;
    const int got = rr::gotState(singleConsumeGemSettings().consumeGotState, i);
    isRewardCanGet = currNum >= reqNum && got == 0;
    showClaimLook(rewardBtn, btnImg, btnBgSps, getText, isRewardCanGet, got == 1);
}

void KVSingleConsumeGem::getRewardBtnTapped() {
    // Drawn again from the records first: a stale cell never pays a tier twice.
    currNum = ZNDataManager::Instance().playerData->playerConsumeGemNum();
    initConsume();
    // False both below the required total and after an earlier claim.
    if (!isRewardCanGet) return;
    auto& dm = ZNDataManager::Instance();
    if (dm.checkPotionUpToMaxNum(false))
        return void(YWPopoutController::CreatePopoutMessage(ZNGameManager::T("Inventory_Full_Buy"), rr::kPopoutOrder));
    rr::getCoin(rewardCoinNum);
    rr::getPotion(rewardPotionID, false, rewardPotionNum);
    rr::getElfStone(rewardElfStoneNum);
    if (kStones[consumeIndex].num) rr::getStarUpStone(kStones[consumeIndex].grade, kStones[consumeIndex].num);
    // Flagged before the redraw below, which then finds 1 in the list and ends the claim.
    rr::setGot(singleConsumeGemSettings().consumeGotState, consumeIndex);
    singleConsumeGemSettings().Set_consumeGotState();
    initConsume();
    if (auto* dot = redDot.get()) dot->CheckRedDot();
}
