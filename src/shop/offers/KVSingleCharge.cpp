/*
 * Shows and pays one tier of the charge rebate. initCharge turns the tier index and the charge
 * total into texts, amounts and the claimable flag. A tap runs it again on a fresh total, asks for
 * the bag and roster checks, draws the suits and finds the knight card, and then grants, sets the
 * claim flag and redraws. Whatever can refuse comes before the first grant, because nothing here
 * takes a grant back. The claim flags live in the chargeGotState settings list.
 */
#include "shop/offers/KVSingleCharge.h"

#include "data/GDEDataManager.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVRedDots.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shop/offers/KVRebatePanel.h"
#include "town/rewards/KVRewardReveal.h"
#include "town/rewards/ClaimButtonLook.h"

#include <optional>

namespace rr = rebaterewards;

namespace {
using Extra = KVSingleCharge::Extra;
// Indexed by tier, like the coin, potion and charge tables, so the rows must keep the same order.
// A field left out is zero, and a zero count or star means the tier has no such part: tier 6 gives
// 50 stones of grade 3 and one suit of level 7, but no knight.
const Extra kExtras[rr::kTiers] = {
    {},
    {.suitLevel = 3, .suitCount = 1},
    {.knightStar = 3},
    {.battlePotionId = 10069, .battlePotionNum = 10},
    {.suitLevel = 5, .suitCount = 2},
    {.knightStar = 4},
    {.stoneGrade = 3, .stoneNum = 50, .suitLevel = 7, .suitCount = 1},
    {.stoneGrade = 3, .stoneNum = 100, .suitLevel = 9, .suitCount = 1},
    {.stoneGrade = 4, .stoneNum = 100, .knightStar = 5},
    {.stoneGrade = 4, .stoneNum = 200, .suitLevel = 10, .suitCount = 1},
};
// Indexed by star count, so the first three entries only fill up the places before 3. The
// knightStar values above run from 3 to 5; a higher one would need a new entry here.
constexpr const char* kKnightTerms[] = {"", "", "", "SIGNUP_RANDOM_3_STAR_KNIGHT", "SIGNUP_RANDOM_4_STAR_KNIGHT",
                                        "SIGNUP_RANDOM_5_STAR_KNIGHT"};
std::string T(const std::string& term) { return ZNGameManager::T(term); }
GDESettingData& singleChargeSettings() { return *ZNDataManager::Instance().settingData; }
}  // namespace

// The index is not checked; tier must be 0 to 9.
const KVSingleCharge::Extra& KVSingleCharge::extra(int tier) { return kExtras[tier]; }

// Each part brings its own leading comma, because the result is appended to the coin and potion
// text. Tier 0 gives an empty string; tier 4 gives a comma, the suit term filled with 5, and "
// x2".
std::string KVSingleCharge::extraText(int tier) {
    const Extra& e = kExtras[tier];
    std::string out;
    if (e.stoneNum) out += "," + rewardgrants::fill(T("C5_RebateConsume22"), {e.stoneGrade, e.stoneNum});
    if (e.suitCount) {
        out += "," + rewardgrants::fill(T("C5_RebateConsume33"), {e.suitLevel});
        if (e.suitCount > 1) out += " x" + std::to_string(e.suitCount);
    }
    if (e.knightStar) out += "," + T(kKnightTerms[e.knightStar]);
    if (e.battlePotionNum)
        out += "," + ZNDataManager::Instance().getPotionNameById(e.battlePotionId) + " x" + std::to_string(e.battlePotionNum);
    return out;
}

void KVSingleCharge::initCharge() {
    // An index out of range stops here before a table is read. On a fresh cell isRewardCanGet is
    // then still false, so a tap goes no further either.
    if (chargeIndex < 0 || chargeIndex >= rr::kTiers) return platform::logWarning("rebate: no charge tier ", chargeIndex);
    reqNum = KVReddotChargeConsume::kChargeTiers[chargeIndex];
    if (auto* t = titleText.get()) t->text = rewardgrants::fill(T("C5_ChargeRebate4"), {reqNum});
    rewardCoinNum = rr::coins(chargeIndex);
    rewardPotionID = rr::kPotions[chargeIndex].id;
    rewardPotionNum = rr::kPotions[chargeIndex].count;
    if (auto* t = rewardText.get())
        t->text = rr::getCoinText(rewardCoinNum) + rr::getPotionText(rewardPotionID, rewardPotionNum) + extraText(chargeIndex);
    const int got = rr::gotState(singleChargeSettings().chargeGotState, chargeIndex);
    // Reaching the total exactly is enough. A flag list that is missing or too short reads as 0,
    // which is unclaimed.
    isRewardCanGet = currNum >= reqNum && got == 0;
    showClaimLook(rewardBtn, btnImg, btnBgSps, getText, isRewardCanGet, got == 1);
}

// One suit puts one piece in each bag, so num suits need num places in all three, and a single
// full bag refuses.
bool KVSingleCharge::canGetSuitReward(int num) {
    auto& dm = ZNDataManager::Instance();
    return !dm.checkHandheldUnequipedUpToMaxNum(num) && !dm.checkArmorUnequipedUpToMaxNum(num) &&
           !dm.checkStoneUnequipedUpToMaxNum(num);
}

// Returns an untranslated term, which the caller translates. It reads the tier row unchecked, so
// initCharge must have accepted the index first.
std::string KVSingleCharge::refusal() const {
    const Extra& e = kExtras[chargeIndex];
    auto& dm = ZNDataManager::Instance();
    if (e.suitCount && !canGetSuitReward(e.suitCount)) return "Inventory_Full_Buy";
    // Not tied to a field of Extra, since each tier pays potions.
    if (dm.checkPotionUpToMaxNum(false)) return "Inventory_Full_Buy";
    if (e.battlePotionNum && dm.checkPotionUpToMaxNum(2)) return "Inventory_Full_Buy";
    if (e.knightStar && !dm.checkIfCanHireKnight()) return "GuildFull";
    return {};
}

void KVSingleCharge::getRewardBtnTapped() {
    // The cell is drawn again first: a stale cell never pays a tier twice.
    currNum = ZNDataManager::Instance().playerData->playerChargeNum();
    initCharge();
    if (!isRewardCanGet) return;
    if (const std::string why = refusal(); !why.empty())
        return void(YWPopoutController::CreatePopoutMessage(T(why), rr::kPopoutOrder));
    const Extra& e = kExtras[chargeIndex];
    // Every suit is drawn before anything is granted, so a suit that can not be made
    // refuses the whole tier.
    std::vector<rr::Suit> suits;
    for (int i = 0; i < e.suitCount; ++i) {
        auto suit = rr::drawSuit(e.suitLevel);
        // No message is shown here; drawSuit has already logged which table had nothing.
        if (!suit) return;
        suits.push_back(*suit);
    }
    KVKnightReveal* reveal = nullptr;
    // getKnight uses signUpPanel and its reveal without a check, so both are proved here while the
    // claim can still stop.
    if (e.knightStar) {
        if (!signUpPanel) signUpPanel = gameObject().getComponentInParent<KVRebatePanel>();
        reveal = signUpPanel ? signUpPanel->reveal.get() : nullptr;
        if (!reveal || !reveal->rareHeroInfo) {
            platform::logError("rebate: charge tier ", chargeIndex, " has no knight card to grant with; not claimed");
            return;
        }
    }
    // From here on there is no early return: the whole tier is granted and then flagged.
    rr::getCoin(rewardCoinNum);
    rr::getPotion(rewardPotionID, false, rewardPotionNum);
    if (e.battlePotionNum) rr::getPotion(e.battlePotionId, true, e.battlePotionNum);
    if (e.stoneNum) rr::getStarUpStone(e.stoneGrade, e.stoneNum);
    for (const auto& suit : suits) rr::getSuit(suit);
    if (e.knightStar) getKnight(e.knightStar);
    // setGot may create or grow the list, so the setter is called after it, on the finished list.
    rr::setGot(singleChargeSettings().chargeGotState, chargeIndex);
    singleChargeSettings().Set_chargeGotState();
    // A knight is the costliest grant; it reaches the disk with its claim at once.
    if (e.knightStar) GDEDataManager::Save();
    // The flag is now 1, so this redraw turns isRewardCanGet off, and the red dot is checked after
    // that.
    initCharge();
    if (auto* dot = redDot.get()) dot->CheckRedDot();
}

// Draws a random career and builds the hero id from it and the star count. The career list must
// not be empty, as the drawn number is used as an index.
void KVSingleCharge::getKnight(int starNum) {
    const auto careers = rewardgrants::rewardCareers();
    auto& random = engine().random();
    const int career = careers[size_t(random.Range(0, int(careers.size())))];
    signUpPanel->reveal->grantAndReveal(ZNDataManager::CreateHeroId(career, starNum), starNum,
                                        rewardgrants::signUpExp(starNum));
}
