// Badges that read a count or a flag of the records: altar materials, the battle team's
// free seats, decoration and training (every second check), exchange, hire and store
// refreshes, the rate prompt, sharing, child dots, activity and charge rewards, and the
// new-class dots.
#include "foundations/DateTime.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVRedDots.h"

namespace {
GDESettingData& settings() { return *ZNDataManager::Instance().settingData; }
GDEPlayerData& player() { return *ZNDataManager::Instance().playerData; }

// A missing list or one too short reads as 0, which the reward checks below take as not yet
// claimed.
template <class List> int entry(const List& list, size_t k) {
    return list && k < list->size() ? int((*list)[k]) : 0;
}

void setChild(const platform::Ref<KVBasicRedDotController>& child, bool show) {
    if (auto* c = child.get()) show ? c->showRedDot() : c->hideRedDot();
}
} // namespace

KVRedDotHooks& KVRedDotHooks::of(platform::Engine& engine) { return engine.state<KVRedDotHooks>(); }

void KVRedDotAltar::CheckRedDot() {
    hideRedDot();
    auto& dm = ZNDataManager::Instance();
    // One material in sufficient number is enough; the amounts are not added together.
    if (dm.getMaterialNum(10021) >= 20 || dm.getMaterialNum(10022) >= 80 || dm.getMaterialNum(10023) >= 150 ||
        dm.getMaterialNum(10024) >= 300)
        showRedDot();
}

void KVRedDotAutoEquipKnight::CheckRedDot() {
    hideRedDot();
    auto& dm = ZNDataManager::Instance();
    const int inTeam = dm.GetHeroInBattleTeamNum();
    const int owned = dm.GetHeroOwned() ? int(dm.GetHeroOwned()->size()) : 0;
    // Needs both a knight outside the team and a free seat: with 3 in the team and 5 owned, a
    // limit of 4 shows the dot and a limit of 3 does not.
    if (inTeam < owned && inTeam < dm.getCurrKnightBattleNum()) showRedDot();
}

void KVRedDotDeco::CheckRedDot() {
    hideRedDot();
    if (ZNDataManager::Instance().getMainCastleLevel() >= 30) return;
    // The check changes the record it reads: 0 shows the dot and stores 1, the next check stores 0
    // and leaves it hidden. An extra call therefore shifts the alternation. From level 30 on, the
    // flag is left as it stands.
    const bool show = settings().showDecoReddot() == 0;
    settings().set_showDecoReddot(show ? 1 : 0);
    if (show) showRedDot();
}

void KVReddotTrain::CheckRedDot() {
    hideRedDot();
    // Alternates like the decoration badge, but on its own flag and with no castle level limit.
    const bool show = settings().showTrainReddot() == 0;
    settings().set_showTrainReddot(show ? 1 : 0);
    if (show) showRedDot();
}

void KVRedDotExchange::CheckRedDot() {
    hideRedDot();
    auto& dm = ZNDataManager::Instance();
    if (dm.getWoodNum() >= 10 || dm.getStoneNum() >= 50 || dm.getCopperNum() >= 500) showRedDot();
}

void KVRedDotHire::CheckRedDot() {
    hideRedDot();
    const auto refreshed = DateTime::parseMoment(settings().employersRefreshTime());
    // An unreadable refresh time leaves the dot hidden, as does one ahead of the clock, since the
    // seconds passed are then negative.
    if (!refreshed) return;
    const double passed = (ZNDataManager::getMyCurrTime() - *refreshed).totalSeconds();
    if (passed >= ZNConstants::knightsRefreshSeconds) showRedDot();
}

void KVRedDotRate::CheckRedDot() {
    const bool show = !settings().feedback();
    // This runs every frame, so the dot object is touched only when the state changes.
    if (show != isShowRedDot) show ? showRedDot() : hideRedDot();
}

void KVRedDotStore::CheckRedDot() {
    hideRedDot();
    auto& dm = ZNDataManager::Instance();
    // Once the stored refresh day is today, the stock checks are skipped and the dot stays hidden.
    if (settings().randomGoodsRefreshTime() == ZNDataManager::getMyCurrTime().dayText()) return;
    const bool allFull = dm.checkArmorUnequipedUpToMaxNum(1) && dm.checkHandheldUnequipedUpToMaxNum(1) &&
                         dm.checkStoneUnequipedUpToMaxNum(1);
    if (!allFull) showRedDot();
}

void KVReddotShare::CheckRedDot() {
    hideRedDot();
    // Drawn anew at each check, so the dot can change while no record does.
    if (engine().random().Range(0, 100) < 20) showRedDot();
}

void KVChildReddot::CheckRedDot() {
    // Reads the parent's last result without checking it again, so the parent has to be checked
    // first. No parent means hidden.
    isShowRedDot = parentReddot && parentReddot->isShowRedDot;
    refreshRedDotState();
}

bool KVReddotActivity::firstPassRewardWaiting() {
    static constexpr int kLevels[] = {20, 50, 100, 200, 300, 500, 700, 1000};
    const auto& got = player().firstTimePassLvReward;
    // A best level of 60 reaches 20 and 50, so the dot waits on entries 0 and 1 alone.
    for (size_t k = 0; k < std::size(kLevels); ++k)
        if (player().newBestLevel() >= kLevels[k] && entry(got, k) == 0) return true;
    return false;
}

bool KVReddotActivity::knightRewardWaiting() {
    const auto& got = player().knightRewards;
    // Entry k opens at kingdomLv() + 1 >= 2 * (k + 1): a stored level of 3 gives 4 and opens
    // entries 0 and 1.
    for (size_t k = 0; k < 10; ++k)
        if (player().kingdomLv() + 1 >= 2 * int(k + 1) && entry(got, k) == 0) return true;
    return false;
}

void KVReddotActivity::CheckRedDot() {
    hideRedDot();
    // Both rewards share childReddot1, so the children are cleared once here and the blocks below
    // only switch dots on; neither can undo the other.
    setChild(childReddot1, false);
    setChild(childReddot1_1, false);
    setChild(childReddot1_2, false);
    if (firstPassRewardWaiting()) {
        showRedDot();
        setChild(childReddot1, true);
        setChild(childReddot1_1, true);
    }
    if (knightRewardWaiting()) {
        showRedDot();
        setChild(childReddot1, true);
        setChild(childReddot1_2, true);
    }
}

bool KVReddotChargeConsume::chargeRewardWaiting() {
    // The totals come from the player record, the claimed marks from the settings. A total of 60
    // reaches the tiers 6, 28 and 50.
    for (size_t k = 0; k < std::size(kChargeTiers); ++k)
        if (player().playerChargeNum() >= kChargeTiers[k] && entry(settings().chargeGotState, k) == 0) return true;
    return false;
}

bool KVReddotChargeConsume::consumeRewardWaiting() {
    for (size_t k = 0; k < std::size(kConsumeTiers); ++k)
        if (player().playerConsumeGemNum() >= kConsumeTiers[k] && entry(settings().consumeGotState, k) == 0) return true;
    return false;
}

void KVReddotChargeConsume::CheckRedDot() {
    hideRedDot();
    // Both answers are worked out before use, so each child gets its own state even when the other
    // reward already lights the parent.
    const bool charge = chargeRewardWaiting(), consume = consumeRewardWaiting();
    setChild(childReddot1, charge);
    setChild(childReddot2, consume);
    if (charge || consume) showRedDot();
}

bool KVReddotNewClass::answer(Check c) {
    const auto& p = player();
    const auto& s = settings();
    // CheckMain calls back into this function for the four class checks, which never recurse
    // themselves. It needs a stored kingdomLv of at least 4.
    switch (c) {
    case Check::CheckFighter: return p.PugilistLv() < 3;
    case Check::CheckAssassin: return p.AssassinLv() < 3;
    // This dot and the tamer's go out at level 1 and need their version flag, while the two above
    // last until level 3.
    case Check::CheckDancer: return p.DancerLv() <= 0 && s.DancerVersion();
    case Check::CheckTamer: return p.TamerLv() <= 0 && s.TamerVersion();
    case Check::CheckMain:
        return p.kingdomLv() + 1 >= 5 && (answer(Check::CheckFighter) || answer(Check::CheckAssassin) ||
                                          answer(Check::CheckDancer) || answer(Check::CheckTamer));
    }
    return false;
}

void KVReddotNewClass::refresh() {
    isShowRedDot = answer(checkFunc);
    if (auto* dot = image.get()) dot->setActive(isShowRedDot);
}
