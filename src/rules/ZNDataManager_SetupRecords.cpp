// The record sets a new game starts with: bag limits, buildings, employers, store goods,
// congress NPCs and the main target, relics, jobs and achievements. A set that is
// partly there gains only the records it lacks; a record already listed keeps its fields.
#include "rules/ZNDataManager.h"

#include "foundations/ZNGameState.h"
#include "platform/engine/log.h"
#include "rules/ZNOwnedLists.h"

#include <algorithm>
#include <functional>

namespace {

// Compares record keys, not ids or positions, and skips null entries.
template <class R> bool listed(const std::vector<std::shared_ptr<R>>& list, const std::string& key) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r && r->Key() == key; });
}

// Appends word + i for each i in [first, last] the list lacks, set up by `init`.
// True when a record was added.
template <class R>
bool appendMissing(GDERecordList<R>& list, std::string_view word, int first, int last,
                   const std::function<void(R&, int)>& init) {
    auto& records = owned::make(list);
    bool added = false;
    for (int i = first; i <= last; ++i) {
        std::string key = std::string(word) + std::to_string(i);
        // This test makes a second run harmless. With first 1, last 4 and only word1 and word3
        // present, word2 and word4 are added at the end, giving the order 1, 3, 2, 4. Position
        // therefore does not tell a record's number; the key does.
        if (listed(records, key)) continue;
        auto r = std::make_shared<R>(key);
        // Runs for new records only, which is why listed ones keep their fields. Storing the list
        // is left to the caller.
        init(*r, i);
        records.push_back(std::move(r));
        added = true;
    }
    return added;
}

}  // namespace

void ZNDataManager::setupUnlockNum() {
    GDEPlayerData& p = *playerData;
    // A limit of 0 means never set. Any other value is kept, so a limit the player has raised is
    // not lowered by these tests.
    if (p.handheldUnlockedNum() == 0) p.set_handheldUnlockedNum(ZNConstants::bagItemsStartNum);
    if (p.armorUnlockedNum() == 0) p.set_armorUnlockedNum(ZNConstants::bagItemsStartNum);
    if (p.stoneUnlockedNum() == 0) p.set_stoneUnlockedNum(ZNConstants::bagItemsStartNum);
    if (p.potionUnlockedNum() == 0) p.set_potionUnlockedNum(ZNConstants::bagItemsStartNum);
    if (p.materialUnlockedNum() == 0) p.set_materialUnlockedNum(ZNConstants::materialItemsStartNum);
}

void ZNDataManager::setupDecorations() {
    const auto& deco = playerData->decorations();
    if (!deco) return;
    using D = GDEDecorationData;
    // The nine buildings a rebirth may hand over at level 1; the theatre is not among them.
    static constexpr void (D::*kNine[])(int) = {
        &D::set_WallLv,  &D::set_GardenLv, &D::set_CongressHallLv, &D::set_KnightResidenceLv, &D::set_KnightRestaurantLv,
        &D::set_AltarLv, &D::set_StableLv, &D::set_UtilityRoomLv,  &D::set_MageHallLv,
    };
    // The wall's level stands for the whole set: at 1 or more nothing here is touched, at 0 or
    // less all ten levels and the castle experience start from 0.
    if (deco->WallLv() <= 0) {
        for (auto set : kNine) (*deco.*set)(0);
        deco->set_TheaterLv(0);
        deco->set_MainCastleExp(0);
    }
    const bool keepSix = playerData->dimension() >= 1 && ZNGameState::current().DEBUG_KEEP_SIX_KNIGHT;
    // The block above leaves the wall at 0, so this test still passes in the same run and the ones
    // replace the zeros. Afterwards the wall is at 1, and later starts skip both blocks.
    // SetupDatas calls league() earlier, which may set a knight limit of 3; the 6 written here
    // then replaces it.
    if (keepSix && deco->WallLv() <= 0) {
        for (auto set : kNine) (*deco.*set)(1);
        if (const auto& league = playerData->league()) league->set_maxKnightNum(6);
        deco->set_MainCastleExp(9);
    }
}

void ZNDataManager::setupEmployers() {
    auto& list = playerData->employers;
    // All or nothing: a list with even one employer is left as it is, and the refresh flag below
    // is set only along with a new set.
    if (list && !list->empty()) return;
    appendMissing<GDEEmployerData>(list, "Employer", 1, ZNConstants::maxHireNumPerTime,
                                   [](GDEEmployerData& e, int) {
                                       e.set_employerId(0);
                                       e.set_employerLv(0);
                                       e.set_isHired(false);
                                   });
    playerData->Set_employers();
    settingData->set_RefreshEmployersOnce(1);
}

void ZNDataManager::setupGoods() {
    // Counts entries before searching any keys, so a full store costs one comparison at start-up.
    if (owned::view(playerData->goods).size() >= size_t(ZNConstants::storeItemsNum)) return;
    auto init = [](GDEGoodData& g, int) {
        g.set_id(0);
        g.set_goodType(0);
        g.set_isSold(false);
    };
    if (appendMissing<GDEGoodData>(playerData->goods, "Good", 1, ZNConstants::storeItemsNum, init))
        playerData->Set_goods();
}

void ZNDataManager::setupNpcs() {
    // The order of the two conditions matters: appendMissing runs only for a short list, and the
    // list is stored only when a record was really added.
    if (owned::view(playerData->npcs).size() < size_t(ZNConstants::npcsNum) &&
        appendMissing<GDENpcData>(playerData->npcs, "NPC", 1, ZNConstants::npcsNum, [](GDENpcData& n, int) {
            n.set_state(int(ZNConstants::NPCState::Idle));
            n.set_targetId(0);
        }))
        playerData->Set_npcs();
    const auto& main = playerData->mainTarget();
    // An id of 0 or less means no main target has been given yet, so such a record is replaced at
    // each start. One with a positive id keeps its progress.
    if (!main || main->id() <= 0) {
        auto fresh = std::make_shared<GDETargetData>("mainTarget");
        playerData->set_mainTarget(fresh);
        fresh->set_id(0);
    }
}

void ZNDataManager::setupRelics() {
    auto& list = playerData->relics;
    // A missing list stays missing here, whereas setupGoods lets appendMissing create it.
    if (!list || list->size() >= size_t(ZNConstants::elfStoreStoneNum)) return;
    auto init = [](GDERelicData& r, int i) {
        // Keys count from 0 and ids from 10001: Relic0 has id 10001 and Relic4 has id 10005.
        // forRelic looks relics up by this id.
        r.set_id(10001 + i);
        r.set_isOwned(false);
    };
    if (appendMissing<GDERelicData>(list, "Relic", 0, ZNConstants::elfStoreStoneNum - 1, init))
        playerData->Set_relics();
}

void ZNDataManager::setupJobs() {
    auto& list = playerData->jobs;
    // Seeds only a list that exists and is empty; a missing or partly filled one is left alone.
    if (!list || !list->empty()) return;
    appendMissing<GDEJobsData>(list, "Jobs", 1, 6, [](GDEJobsData& j, int) {
        j.set_jobUnlockLv(0);
        j.set_goldAddStartTime("");
        j.set_n_goldCurrNum("0");
    });
    playerData->Set_jobs();
}

void ZNDataManager::setupAchievement() {
    const ResourceTable table = ReadFromCSV("achievement");
    auto& list = playerData->achievements;
    // Seeded from the table only while empty. A row added to the table later gives no record to a
    // save that already has achievements, and a table without rows leaves the list empty for the
    // next start to try again.
    if (!list || list->empty()) {
        auto& records = owned::make(list);
        for (const TableRow& row : table) {
            const int id = getInteger(row.find("id"));
            // The key comes from the row's id, not its position, so reordering the table does not
            // change which record belongs to which achievement. Id 12 gives "achievement12".
            auto a = std::make_shared<GDEAchievementData>("achievement" + std::to_string(id));
            a->set_id(id);
            a->set_isRewardReceived(false);
            records.push_back(std::move(a));
        }
        playerData->Set_achievements();
    }
    // Checked apart from the list, so a save that has achievements but lacks this record still
    // gains it.
    if (!playerData->achievementDatas())
        playerData->set_achievementDatas(std::make_shared<GDEAchievementDataData>("achievementData"));
}
