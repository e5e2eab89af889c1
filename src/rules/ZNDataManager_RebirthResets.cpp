// What a rebirth starts again, and the other clearing operations. The keep tools bought
// in the elf store protect coins, knight levels, the mines and jobs, the buildings and
// the forge; the rebirth panels run SetupDatas afterwards, which seeds what was emptied.
#include "foundations/NotificationCenter.h"
#include "foundations/ZNGameState.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"

#include <algorithm>
#include <vector>

namespace {
using Heroes = std::vector<std::shared_ptr<GDEHeroData>>;

void emptySlots(GDEHeroData& h) {
    for (const auto* slot : {&h.equipedArmor(), &h.equipedMasterHand(), &h.equipedSlaveHand(), &h.equipedStone1(),
                             &h.equipedStone2()})
        if (*slot) (*slot)->set_equipId(0);
}

// What is left of a dropped knight's record under its key: nothing that a later
// reading could take for a knight.
void blank(GDEHeroData& h) {
    h.set_id(0);
    h.set_index(0);
    h.set_n_exp("0");
    h.set_lv(0);
    h.set_name("");
    h.set_n_fightForce("0");
    h.set_state(0);
    h.set_hashCode(0);
    h.set_starNumUpgradeTimes(0);
    emptySlots(h);
}

// Every knight of a kept kind stays, at level 1 with empty slots, in its old order.
void keepKinds(GDEPlayerData& p, const std::vector<int>& ids) {
    Heroes kept;
    for (const auto& h : owned::heroes(p)) {
        if (!h || h->id() == 0) continue;
        if (std::find(ids.begin(), ids.end(), h->id()) != ids.end()) {
            h->set_n_exp("1");
            emptySlots(*h);
            kept.push_back(h);
        } else {
            blank(*h);
        }
    }
    owned::make(p.heroesOwned) = std::move(kept);
    p.Set_heroesOwned();
}

template <class R> void empty(GDERecordList<R>& list) {
    if (!list) list = std::make_shared<std::vector<std::shared_ptr<R>>>();
    list->clear();
}
}  // namespace

void ZNDataManager::resetPlayerData() {
    GDEPlayerData& p = *playerData;
    if (!p.keepCoin()) SetCoin(Number::Zero);
    // Also when the coins were kept: the top bar refreshes either way.
    NotificationCenter::DefaultCenter().PostNotification(this, "CoinsNumberChanged");
    if (!p.keepKnightsLv()) resetKnightsToLevel1();
    clearBuildings();
    settingData->set_RefreshEmployersOnce(1);
}

// Experience 1 is level 1; stars, star-ups, potion gains, names and equipment stay.
void ZNDataManager::resetKnightsToLevel1() {
    GDEPlayerData& p = *playerData;
    if (!p.heroesOwned) return;
    for (const auto& h : *p.heroesOwned)
        if (h) h->set_n_exp("1");
    p.Set_heroesOwned();
}

void ZNDataManager::clearBuildings() {
    GDEPlayerData& p = *playerData;
    const std::shared_ptr<GDELeagueData> league = p.league();
    if (!p.keepJob()) {
        p.Reset_dispatch();
        if (league) league->set_maxDispatchNum(0);
        p.Reset_jobs();
    }
    if (!p.keepDeco()) {
        if (league) {
            league->set_maxKnightHireLevel(0);
            league->set_unlockLvAngel(0);
            league->set_unlockLvArcher(0);
            league->set_unlockLvElf(0);
            league->set_unlockLvMage(0);
            league->set_unlockLvPaladin(0);
            league->set_unlockLvPriest(0);
            league->set_unlockLvSoldier(0);
            league->set_unlockLvThief(0);
            league->set_unlockLvTramp(0);
        }
        p.Reset_decorations();
    }
    if (!p.keepForge()) p.Reset_forge();
    p.Reset_targets();
    p.Reset_npcs();

    // The six-knight variant starts every dimension with the nine buildings standing,
    // whatever the keep tools; the theatre is not among them.
    if (!ZNGameState::current().DEBUG_KEEP_SIX_KNIGHT) return;
    if (const auto& deco = p.decorations()) {
        for (auto set : {&GDEDecorationData::set_WallLv, &GDEDecorationData::set_GardenLv,
                         &GDEDecorationData::set_CongressHallLv, &GDEDecorationData::set_KnightResidenceLv,
                         &GDEDecorationData::set_KnightRestaurantLv, &GDEDecorationData::set_AltarLv,
                         &GDEDecorationData::set_StableLv, &GDEDecorationData::set_UtilityRoomLv,
                         &GDEDecorationData::set_MageHallLv})
            ((*deco).*set)(1);
        deco->set_MainCastleExp(9);
    }
    if (league) league->set_maxKnightNum(6);
}

void ZNDataManager::clearKnights() {
    GDEPlayerData& p = *playerData;
    int ids[6];
    // Ranked by the fight force computed now (level, stars, potions, worn items), not
    // the figure a knight was hired with.
    for (int order = 1; order <= 6; ++order) ids[order - 1] = getHeroOwnedByPower(order);
    if (ZNGameState::current().DEBUG_KEEP_SIX_KNIGHT)
        clearKnightsOwnedKeepSix(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    else
        clearKnightsOwnedKeepThree(ids[0], ids[1], ids[2]);
    if (!p.heroesTeam) p.heroesTeam = std::make_shared<std::vector<int>>();
    p.heroesTeam->assign(size_t(ZNConstants::maxKnightBattleNum), 0);
    p.Set_heroesTeam();
}

void ZNDataManager::clearKnightsOwnedKeepSix(int h1Id, int h2Id, int h3Id, int h4Id, int h5Id, int h6Id) {
    keepKinds(*playerData, {h1Id, h2Id, h3Id, h4Id, h5Id, h6Id});
}

void ZNDataManager::clearKnightsOwnedKeepThree(int h1Id, int h2Id, int h3Id) {
    keepKinds(*playerData, {h1Id, h2Id, h3Id});
}

void ZNDataManager::clearEquipments() {
    GDEPlayerData& p = *playerData;
    empty(p.armors);
    p.Set_armors();
    empty(p.handhelds);
    p.Set_handhelds();
    empty(p.stones);
    p.Set_stones();
}

void ZNDataManager::clearMaterials() {
    empty(playerData->materials);
    playerData->Set_materials();
}

void ZNDataManager::clearPotions() {
    empty(playerData->potions);
    playerData->Set_potions();
}
