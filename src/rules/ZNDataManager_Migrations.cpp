// Repairs of saves written by earlier versions: record indexes of 0, integers where the
// game now keeps big-number texts, knight slots under their old keys, main targets of
// the old numbering, and tutorial stages of players who were already playing.
#include "rules/ZNDataManager.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "rules/ZNOwnedLists.h"

#include <algorithm>
#include <set>

namespace {

std::string digits(int v) { return Number(v).ConvertNumberToString(); }

// TODO: ZNDataManager::GetNewPotionIndex once the potion rules reach main; the rule is
// the one of the other stacks: the smallest index from 1 to 199 no potion uses.
int newPotionIndex(const GDEPlayerData& p) {
    std::set<int> used;
    for (const auto& s : owned::view(p.potions))
        if (s) used.insert(s->index());
    for (int i = 1; i <= 199; ++i)
        if (!used.count(i)) return i;
    return 0;
}

template <class R, class NewIndex> void fixIndexes(GDERecordList<R>& list, NewIndex newIndex) {
    for (const auto& s : owned::view(list))
        if (s && s->index() == 0) s->set_index(newIndex());
}

}  // namespace

void ZNDataManager::fixHeroIndexBug() {
    // Each new index is taken before the next knight is looked at, so they differ.
    fixIndexes(playerData->heroesOwned, [this] { return GetNewHeroIndex(); });
}

void ZNDataManager::fixEquipmentsIndexBug() {
    GDEPlayerData& p = *playerData;
    fixIndexes(p.handhelds, [this] { return GetNewHandheldIndex(); });
    fixIndexes(p.armors, [this] { return GetNewArmorIndex(); });
    fixIndexes(p.stones, [this] { return GetNewStoneIndex(); });
    fixIndexes(p.potions, [&p] { return newPotionIndex(p); });
}

// A record that already holds its text means the rest of the save was converted too.
void ZNDataManager::fixBigNumberBug() {
    GDEPlayerData& p = *playerData;
    p.set_n_coin(digits(p.coin()));
    p.set_n_elfStone(digits(p.elfStone()));
    if (!owned::view(p.employers).empty()) {
        for (const auto& e : *p.employers) {
            if (!e) continue;
            if (!e->n_employerExp().empty()) return;
            e->set_n_employerExp(digits(e->employerExp()));
        }
        p.Set_employers();
    }
    if (!owned::view(p.jobs).empty()) {
        for (const auto& j : *p.jobs) {
            if (!j) continue;
            if (!j->n_goldCurrNum().empty()) return;
            j->set_n_goldCurrNum(digits(j->goldCurrNum()));
        }
        p.Set_jobs();
    }
    for (const auto& h : owned::heroes(p)) {
        if (!h) continue;
        if (!h->n_exp().empty()) return;
        h->set_n_exp(digits(h->exp()));
        h->set_n_fightForce(digits(h->fightForce()));
        h->set_n_hpPotionAdd(digits(h->hpPotionAdd()));
        h->set_n_mpPotionAdd(digits(h->mpPotionAdd()));
        h->set_n_defPotionAdd(digits(h->defPotionAdd()));
        h->set_n_strPotionAdd(digits(h->strPotionAdd()));
        h->set_n_mgDamagePotionAdd(digits(h->mgDamagePotionAdd()));
    }
}

void ZNDataManager::fixEquipmentsBug() {
    GDEPlayerData& p = *playerData;
    if (owned::heroes(p).empty()) return;
    using H = GDEHeroData;
    using Slot = std::shared_ptr<GDEEquipmentData>;
    struct SlotField {
        const Slot& (H::*get)() const;
        void (H::*set)(Slot);
        const char* word;
    };
    static constexpr SlotField kSlots[] = {
        {&H::equipedArmor, &H::set_equipedArmor, "heroEquipedArmor"},
        {&H::equipedMasterHand, &H::set_equipedMasterHand, "heroEquipedMasterHandheld"},
        {&H::equipedSlaveHand, &H::set_equipedSlaveHand, "heroEquipedSlaveHandheld"},
        {&H::equipedStone1, &H::set_equipedStone1, "heroEquipedStone1"},
        {&H::equipedStone2, &H::set_equipedStone2, "heroEquipedStone2"},
    };
    for (const auto& h : owned::heroes(p)) {
        if (!h) continue;
        for (const auto& slot : kSlots) {
            const Slot old = ((*h).*slot.get)();
            auto fresh = std::make_shared<GDEEquipmentData>(slot.word + std::to_string(h->index()));
            fresh->set_equipId(old ? old->equipId() : 0);
            fresh->set_equipLv(old ? old->equipLv() : 0);
            fresh->set_equipUpLv(old ? old->equipUpLv() : 0);
            fresh->set_equipType(old ? old->equipType() : 0);
            fresh->set_equipFightForce(old ? old->equipFightForce() : 0);
            owned::make(p.equipments).push_back(fresh);
            p.Set_equipments();
            ((*h).*slot.set)(std::move(fresh));
        }
    }
}

void ZNDataManager::setLastMainCastleMaxLevel() {
    if (!playerData->decorations()) return;
    const int level = getMainCastleLevel();
    if (settingData->LastMainCastleMaxLevel() < level) settingData->set_LastMainCastleMaxLevel(level);
}

void ZNDataManager::removeOldMainTarget() {
    // The main chain's old target ids 12001 to 12012 and the goal each one became.
    static constexpr int kNewGoal[12] = {13, 50, 42, 55, 68, 70, 77, 108, 109, 93, 131, 197};
    bool found = false;
    for (const auto& t : owned::view(playerData->targets)) {
        if (!t || t->id() < 12001 || t->id() > 12012) continue;
        playerData->set_mainTargetID(kNewGoal[t->id() - 12001]);
        playerData->set_refreshMainTarget(true);
        found = true;
    }
    if (!found) return;
    setNpcState(0, ZNConstants::NPCState::Idle);
    removeTargetFromTargetList(0);
}

void ZNDataManager::fixTutBug() {
    const GDESettingData& s = *settingData;
    const auto& heroes = owned::heroes(*playerData);
    if ((s.tut_hire() != 0 && s.tut_deco() != 0) || heroes.empty()) return;
    if (heroes.size() == 1) {
        const auto& h = heroes.front();
        if (!h || int64_t(h->lv()) + h->starNumUpgradeTimes() < 3) return;
    }
    settingData->set_tut_forge(1);
    settingData->set_tut_hire(1);
    settingData->set_tut_deco(1);
    settingData->set_tut_start_game(1);
    settingData->set_tut_altar(1);
}

void ZNDataManager::fixKnightsStarUpBug() {
    for (const auto& h : owned::heroes(*playerData))
        if (h && int64_t(h->lv()) + h->starNumUpgradeTimes() > 5) h->set_starNumUpgradeTimes(5 - h->lv());
}

int ZNDataManager::CreateLinkedId(int index) {
    static const GDEIntList none;
    const GDEIntList& taken = playerData->UiModelId ? *playerData->UiModelId : none;
    const int64_t base = int64_t(index) * 100000;
    auto free = [&](int64_t id) { return std::find(taken.begin(), taken.end(), id) == taken.end(); };
    platform::Random& random = engine().random();
    // Draws as the game always has; a bounded number of them, then the first free id
    // in order, so a nearly full list still ends.
    constexpr int kDraws = 1000;
    for (int i = 0; i < kDraws; ++i) {
        const int64_t id = base + random.Range(0, 1000000) % 1000;
        if (free(id)) return int(id);
    }
    for (int r = 0; r < 1000; ++r)
        if (free(base + r)) return int(base + r);
    platform::logError("CreateLinkedId: all thousand ids of ", index, " are taken; one is given twice");
    return int(base);
}
