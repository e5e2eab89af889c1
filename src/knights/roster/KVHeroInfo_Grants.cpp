// The card's four grants. Each makes the knight record; all but the replacement count
// the hire towards targets and achievements.
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanel.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNStatComponents.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
constexpr int kMessageOrder = 901;
void message(const std::string& text) { YWPopoutController::CreatePopoutMessage(text, kMessageOrder); }
}  // namespace

// Every way of getting a knight on this card ends here. The record takes id, star and experience
// from the card's current selection, so the caller must have set those first, while force and
// star-ups come as arguments. The returned hash code lets a caller find the new record again and
// add to it.
int KVHeroInfo::grant(const Number& force, int starUps, bool count) {
    auto& dm = ZNDataManager::Instance();
    if (!hero_) initHeroInfoPanel(0, "0", "0", "0", "0");  // a grant always shows what it gives
    const std::string seed = ZNDataManager::getMyCurrTime().momentText() + std::to_string(currentSelectHeroId);
    const int hashCode = dm.getKnightUniqHashcode(seed);
    dm.setHeroOwned(currentSelectHeroId, currentSelectHeroLv, currentSelectHeroExp, hashCode, hero_->Name, force,
                    starUps);
    if (count) countHire();
    return hashCode;
}

void KVHeroInfo::countHire() {
    auto& dm = ZNDataManager::Instance();
    dm.addTargetHireNum();
    // The career as the id carries it: the later careers find no type of their own and
    // count only towards the general hire target.
    const int raw = ZNDataManager::getHeroCareerById(currentSelectHeroId);
    dm.addCareerHireNum(ZNDataManager::getCareerHireType(ZNConstants::CareerType(raw)));
    // The star given decides this counter: a knight of star 3 or 4 counts here, one of star 2 does
    // not.
    if (currentSelectHeroLv >= 3) dm.addRarity3HireNum();
    dm.addAchievementDataByType("ownKnight", 1);
}

// Checks come before changes: money first, then room, and a refusal returns with nothing charged
// and the seat still open. The tutorial hire skips the money check but not the room check.
void KVHeroInfo::hireBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    if (!hero_) initHeroInfoPanel(0, "0", "0", "0", "0");
    auto& gm = ZNGameManager::Instance();
    const bool tutorialHire = dm.settingData->tut_hire() == 0;
    const bool coinsEnough = dm.GetCoin() >= buyprice_gold;
    if (!tutorialHire && !(coinsEnough && dm.GetGem() >= buyprice_gem)) {
        // When coins and gems are both short, the player reads just the coin message, and the
        // store opens only for missing gems.
        if (!coinsEnough) return message(ZNGameManager::T("CoinsNotEnough"));
        message(ZNGameManager::T("DiamondNotEnough"));
        gm.goToStore(playerInfoController.get(), true, false);
        return;
    }
    if (!dm.checkIfCanHireKnight()) {
        std::string text = ZNGameManager::T("GuildFull");
        if (dm.getMaxKnightHireNum() <= 32) text += "\n" + ZNGameManager::T("UpgradeMainCastleHint");
        return message(text);
    }
    // Past the check above, a normal hire has enough coins. A tutorial hire may not: with a price
    // of 500 and 300 coins in hand, nothing is taken.
    if (!tutorialHire || coinsEnough) dm.SubCoin(buyprice_gold);
    dm.ChangeGem(-buyprice_gem);
    dm.setEmployerHired(gm.currentEmployerIndex);
    // Passes false because countHire runs at the end of this method; true would count the hire
    // twice.
    grant(fightForceVal, 0, false);
    closeBtnTapped();
    if (auto* panel = rtHirePanel.get()) panel->updateEmployersState();
    message(ZNGameManager::T("YouGot") + " " + ZNGameManager::T(hero_->Name));
    countHire();
    if (tutorialHire) dm.settingData->set_tut_hire(1);
}

void KVHeroInfo::getRareKnigts() { grant(powerOfCopy(), 0, true); }

void KVHeroInfo::getDiaKnigts(int upStarNum) { grant(powerOfCopy(), upStarNum, true); }

void KVHeroInfo::getRareReplaceKnigts(int wakeNum, const std::string& n_hpPotionAdd, const std::string& n_mpPotionAdd,
                                      const std::string& n_strPotionAdd, const std::string& n_mgDamagePotionAdd) {
    // The star-ups come from the card's field, which the caller sets beforehand. The count stays
    // off, since a replacement is no new hire.
    const int hashCode = grant(powerOfCopy(), currentSelectHeroStarUpNum, false);
    auto knight = ZNDataManager::Instance().GetHeroOwnedByHashcode(hashCode);
    if (!knight) return;
    // The shared grant takes no wakes or potion gains, so they are written onto the finished
    // record, found by its new hash code.
    knight->set_wakeNum(wakeNum);
    knight->set_n_hpPotionAdd(n_hpPotionAdd);
    knight->set_n_mpPotionAdd(n_mpPotionAdd);
    knight->set_n_strPotionAdd(n_strPotionAdd);
    knight->set_n_mgDamagePotionAdd(n_mgDamagePotionAdd);
}
