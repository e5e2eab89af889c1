// SetupDatas: the five fixed records, then every step that brings a new game or an old
// save into the state the rules expect. Every step tests before it writes, so it can
// run at every start, after a rebirth and after a cloud copy replaced the save.
#include "rules/ZNDataManager.h"

#include "data/GDEDataManager.h"
#include "foundations/GameClock.h"

#include <algorithm>

namespace {

// Every new kingdom starts with the sword from the stone in its bag.
constexpr int kStartingSword = 9999;
constexpr int kLegendarySwordType = 7;  // "石中剑" among the handheld types

// Grows a list to `length` with zeros (false), keeping what it holds: a short list of
// claims keeps its claims. A missing list is made. True when the list changed.
template <class T> bool padList(std::shared_ptr<std::vector<T>>& list, size_t length) {
    if (!list) list = std::make_shared<std::vector<T>>();
    if (list->size() >= length) return false;
    list->resize(length, T{});
    return true;
}

// A short list of knight-reward claims gains ten unclaimed places after the ones it
// holds, so a list of 4 becomes 14; a missing list is made with ten.
bool appendTenIfShort(std::shared_ptr<std::vector<bool>>& list) {
    if (!list) list = std::make_shared<std::vector<bool>>();
    if (list->size() >= 10) return false;
    list->insert(list->end(), 10, false);
    return true;
}

template <class T> bool isEmpty(const std::shared_ptr<std::vector<T>>& list) {
    return !list || list->empty();
}

// A fresh list of `length` zeros for each list that is missing or empty; a list of the
// same group that already holds progress keeps it.
template <class T> bool seedIfEmpty(std::shared_ptr<std::vector<T>>& list, size_t length) {
    if (!isEmpty(list)) return false;
    list = std::make_shared<std::vector<T>>(length, T{});
    return true;
}

// The big-number texts as the save holds them. The master data gives a new game "0",
// but a save of the versions before these texts never held them: that is the empty
// text the conversion looks for.
bool savedText(std::string_view field) { return !GDEDataManager::GetString("playerData", field, "").empty(); }

// Runs before the starting coins are granted, so a grant cannot pass for a converted
// save and hide the old coins.
void bigNumberVersion(ZNDataManager& m) {
    GDESettingData& s = *m.settingData;
    if (savedText(GDEPlayerData::n_coinKey) || savedText(GDEPlayerData::n_elfStoneKey))
        s.set_isBigNumberVersion(1);
    if (s.isBigNumberVersion() == 0) {
        m.fixBigNumberBug();
        s.set_isBigNumberVersion(1);
    }
}

void ownedKnights(ZNDataManager& m) {
    if (!m.playerData->heroesOwned) return;
    m.fixHeroIndexBug();
    bigNumberVersion(m);
    if (m.settingData->tut_hire() == 0 && m.GetCoin() == Number::Zero) m.SetCoin(Number("1000"));
}

void passLevels(GDEPlayerData& p) {
    if (p.SumMaxPassLevel() != 0) return;
    const int64_t sum = std::max<int64_t>(int64_t(p.dimension()) * 100, p.maxPassLevel());
    p.set_SumMaxPassLevel(int(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

void statues(GDEPlayerData& p) {
    if (!p.statues || !p.statues->empty()) return;
    for (int i = 0; i <= 9; ++i) {
        auto s = std::make_shared<GDEStatueData>("Statue" + std::to_string(i));
        s->set_index(i);
        s->set_isUnlocked(i <= 5);
        s->set_upLv(i == 0 ? 1 : 0);
        s->set_specialType(false);
        p.statues->push_back(std::move(s));
    }
    p.Set_statues();
}

void league(GDEPlayerData& p) {
    const auto& l = p.league();
    if (!l || l->maxKnightNum() >= 1) return;
    l->set_currentMineID(7001);
    l->set_maxKnightNum(3);
    l->set_maxDispatchNum(1);
    l->set_maxKnightHireLevel(1);
    using L = GDELeagueData;
    for (auto set : {&L::set_unlockLvAngel, &L::set_unlockLvArcher, &L::set_unlockLvElf, &L::set_unlockLvMage,
                     &L::set_unlockLvPaladin, &L::set_unlockLvPriest, &L::set_unlockLvSoldier, &L::set_unlockLvThief,
                     &L::set_unlockLvTramp})
        (*l.*set)(0);
}

// The claim and state lists the reward panels index.
void rewardLists(GDEPlayerData& p, GDESettingData& s) {
    if (padList(p.firstTimePassLvReward, 30)) p.Set_firstTimePassLvReward();
    if (appendTenIfShort(p.knightRewards)) p.Set_knightRewards();
    if (padList(s.fondGotState, 30)) s.Set_fondGotState();
    if (padList(s.newFlagState, 30)) s.Set_newFlagState();
    if (padList(s.onlineGotState, 30)) s.Set_onlineGotState();
    if (padList(s.chargeGotState, 30)) s.Set_chargeGotState();
    if (padList(s.consumeGotState, 30)) s.Set_consumeGotState();
    if (padList(p.firstTimeChargeStates, 20)) p.Set_firstTimeChargeStates();
}

// Both offers count from the first start and are never moved again.
void eventEnds(GDEPlayerData& p) {
    const DateTime now = GameClock::now();
    if (p.gemConsumEndTime().size() <= 1) p.set_gemConsumEndTime(now.addMonths(2).momentText());
    if (p.manaGiftEndTime().size() <= 1) p.set_manaGiftEndTime(now.addDays(7).momentText());
}

void sale(GDESettingData& s) {
    if (padList(s.saleItemsBuyTimes, 10)) s.Set_saleItemsBuyTimes();
    if (s.lastSaleRefeshTime().empty()) s.set_lastSaleRefeshTime(std::string(DateTime::emptyDay));
}

void temples(GDEPlayerData& p) {
    if (isEmpty(p.templeSoldier)) {
        struct Temple {
            GDEIntListRef GDEPlayerData::*list;
            void (GDEPlayerData::*store)();
        };
        static constexpr Temple kTemples[] = {
            {&GDEPlayerData::templeSoldier, &GDEPlayerData::Set_templeSoldier},
            {&GDEPlayerData::templeMage, &GDEPlayerData::Set_templeMage},
            {&GDEPlayerData::templePriest, &GDEPlayerData::Set_templePriest},
            {&GDEPlayerData::templeArcher, &GDEPlayerData::Set_templeArcher},
            {&GDEPlayerData::templePaladin, &GDEPlayerData::Set_templePaladin},
            {&GDEPlayerData::templeThief, &GDEPlayerData::Set_templeThief},
            {&GDEPlayerData::templeTramp, &GDEPlayerData::Set_templeTramp},
            {&GDEPlayerData::templeElf, &GDEPlayerData::Set_templeElf},
            {&GDEPlayerData::templeAngel, &GDEPlayerData::Set_templeAngel},
            {&GDEPlayerData::templeTamer, &GDEPlayerData::Set_templeTamer},
            {&GDEPlayerData::templePugilist, &GDEPlayerData::Set_templePugilist},
            {&GDEPlayerData::templeDancer, &GDEPlayerData::Set_templeDancer},
        };
        // One level per node from Dodge to Skill3.
        for (const auto& t : kTemples)
            if (seedIfEmpty(p.*t.list, 9)) (p.*t.store)();
    }
}

void dancerAndTamer(ZNDataManager& m) {
    GDEPlayerData& p = *m.playerData;
    if (isEmpty(p.UiModelId)) {
        p.UiModelId = std::make_shared<GDEIntList>();
        p.Set_UiModelId();
        // The list is the stored one, so each new id is checked against those before it.
        for (int i = 0; i < 6; ++i) p.UiModelId->push_back(m.CreateLinkedId(1));
    }
    if (isEmpty(p.dancerSilverDress)) {
        if (seedIfEmpty(p.dancerSilverDress, 4)) p.Set_dancerSilverDress();
        if (seedIfEmpty(p.dancerGoldDress, 4)) p.Set_dancerGoldDress();
        if (seedIfEmpty(p.dancerDiamodDress, 4)) p.Set_dancerDiamodDress();
    }
    if (isEmpty(p.tamerStructureProgress)) {
        if (seedIfEmpty(p.tamerStructureProgress, 5)) p.Set_tamerStructureProgress();
        if (seedIfEmpty(p.tamerQuestProgress, 3)) p.Set_tamerQuestProgress();
    }
    if (seedIfEmpty(p.templeAssasin, 9)) p.Set_templeAssasin();
    if (seedIfEmpty(p.templePugilist, 9)) p.Set_templePugilist();
    if (isEmpty(p.bossKeys)) {
        if (seedIfEmpty(p.bossKeys, 15)) p.Set_bossKeys();
        if (seedIfEmpty(p.bossKeysUsed, 15)) p.Set_bossKeysUsed();
    }
}

void dimensionBossChapter(GDEPlayerData& p, GDESettingData& s) {
    if (s.fixDimensionBossBug()) return;
    const int c = int((int64_t(p.newBestLevel()) - 1) / 500);
    if (c >= p.unlockedChapter()) p.set_unlockedChapter(c);
    s.set_fixDimensionBossBug(true);
}

}  // namespace

void ZNDataManager::SetupDatas() {
    // Nothing stored yet: a new game, not a save of an earlier version.
    const bool newGame = GDEDataManager::ModifiedData().empty();
    AbilityData = ::AbilityData::GetData();
    playerData = std::make_shared<GDEPlayerData>("playerData");
    settingData = std::make_shared<GDESettingData>("settings");
    woodTeam = std::make_shared<GDEWoodTeamData>("woodTeam");
    stoneTeam = std::make_shared<GDEStoneTeamData>("stoneTeam");
    copperTeam = std::make_shared<GDECopperTeamData>("copperTeam");
    GDEPlayerData& p = *playerData;
    GDESettingData& s = *settingData;

    if (s.watchVideoForConinGem10().empty())
        s.set_watchVideoForConinGem10(std::string(DateTime::emptyMoment));
    ownedKnights(*this);
    passLevels(p);
    if (s.FixEquipIndexBug() == 0) {
        fixEquipmentsIndexBug();
        s.set_FixEquipIndexBug(1);
    }
    if (p.heroesTeam && p.heroesTeam->empty()) {
        p.heroesTeam->assign(6, 0);
        p.Set_heroesTeam();
    }
    if (p.n_crystal().empty()) p.set_n_crystal("0");
    statues(p);
    league(p);

    setupUnlockNum();
    setupDecorations();
    setupEmployers();
    setupGoods();
    setupNpcs();
    setupRelics();
    setupJobs();
    setupAchievement();
    checkCareerUnlocked();

    if (isEmpty(p.handhelds)) addHandheld(kStartingSword, 5, 0, kLegendarySwordType, 1);
    bigNumberVersion(*this);  // a save without owned knights gets here first
    if (s.fixEquipmentsBug() == 0) {
        fixEquipmentsBug();
        s.set_fixEquipmentsBug(1);
    }
    setLastMainCastleMaxLevel();
    p.set_materialUnlockedNum(ZNConstants::materialItemsStartNum);
    if (s.isNewTargetVersion() == 0) {
        removeOldMainTarget();
        s.set_isNewTargetVersion(1);
    }
    // A new game has no earlier version to tell about. Before the copy of the settings
    // store, so a player of those versions who never saw the notes still gets them.
    if (newGame) s.set_FirstTimeShowVersionContent201901(1);
    if (p.fixVariableBug() == 0) {
        fixSomeVariableBug();
        p.set_fixVariableBug(1);
    }
    fixTutBug();

    rewardLists(p, s);
    eventEnds(p);
    sale(s);
    temples(p);
    dancerAndTamer(*this);
    dimensionBossChapter(p, s);
    if (padList(s.newTuts, 30)) s.Set_newTuts();
}
