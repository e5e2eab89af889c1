// Congress targets, the main target and the congress NPCs.
#include "rules/HXCounter.h"
#include "rules/ZNDataManager.h"

#include <algorithm>

namespace {
using Target = GDETargetData;

// Keys count from 1 while NPC ids count from 0, so NPC 3 gives "4target". The sum is taken in 64
// bits so the largest int cannot overflow.
std::string targetKey(int npcId) { return std::to_string(int64_t(npcId) + 1) + "target"; }
// Index 0 gives "NPC1", the first key setupNpcs creates. The two numberings must stay in step or
// findNpc finds nothing.
std::string npcKey(int npcIndex) { return "NPC" + std::to_string(int64_t(npcIndex) + 1); }

void addTo(Target& t, int num) { t.set_targetNum(HXCounter::add(t.targetNum(), num)); }

// Every listed target that meets the condition counts, then the main target does too.
// Counters go on past the goal; the panels compare.
template <class Condition> void advance(GDEPlayerData& player, int num, Condition meets) {
    // The condition is asked once for each target, so it must depend on the target alone and
    // change nothing. One event can advance several targets, each by the full num.
    if (player.targets)
        for (auto& t : *player.targets)
            if (t && meets(*t)) addTo(*t, num);
    if (const auto& main = player.mainTarget(); main && meets(*main)) addTo(*main, num);
}

bool isMission(const Target& t, std::string_view missionType) { return t.missionType() == missionType; }
}  // namespace

GDERecordList<GDETargetData>& ZNDataManager::getTargets() { return playerData->targets; }

// Returns the first target held by this NPC, or null. The result is the listed record itself, so
// changes made through it reach the list.
std::shared_ptr<GDETargetData> ZNDataManager::getTarget(int npcId) {
    if (playerData->targets)
        for (auto& t : *playerData->targets)
            if (t && t->NPCID() == npcId) return t;
    return nullptr;
}

// No duplicate test: the congress gives an NPC a new target only after the old one went.
void ZNDataManager::addToTargetList(int id, const std::string& targetType, int targetId,
                                    const std::string& missionType, int NPCId) {
    // The key depends on the NPC alone, so successive targets of one NPC share it. That is why the
    // progress is set to 0 explicitly below instead of being left to the new record.
    auto t = std::make_shared<GDETargetData>(targetKey(NPCId));
    t->set_id(id);
    t->set_targetNum(0);
    t->set_targetID(targetId);
    t->set_targetType(targetType);
    t->set_missionType(missionType);
    t->set_NPCID(NPCId);
    // A save may have no list yet; it has to exist before the push.
    if (!playerData->targets) playerData->targets = std::make_shared<std::vector<std::shared_ptr<Target>>>();
    playerData->targets->push_back(std::move(t));
    playerData->Set_targets();
}

void ZNDataManager::removeTargetFromTargetList(int npcId) {
    if (auto& list = playerData->targets) {
        // Removes the first match only, in line with one target per NPC. Without a match the list
        // is stored unchanged.
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const auto& t) { return t && t->NPCID() == npcId; });
        if (it != list->end()) list->erase(it);
    }
    playerData->Set_targets();
}

int ZNDataManager::getTargetProgressNum(int targetIndex) {
    // The index is used as an NPC id, not as a position in the list. No target and a target
    // without progress both give 0.
    auto t = getTarget(targetIndex);
    return t ? t->targetNum() : 0;
}

int ZNDataManager::getMainTargetProgressNum() const {
    const auto& main = playerData->mainTarget();
    return main ? main->targetNum() : 0;
}

// addToTargetList makes no such check itself, so this has to be asked before an NPC is given a
// target.
bool ZNDataManager::checkIfNpcCanDispatchTarget(int npcId) { return getTarget(npcId) == nullptr; }

// ---- counters --------------------------------------------------------------------------

void ZNDataManager::addTargetkilledMonsterNum(int enemyId) {
    // "enemyAll" ignores the id, "enemy" needs it to match. Killing enemy 12 advances an
    // "enemyAll" target and an "enemy" target with targetID 12, but not one with 13.
    advance(*playerData, 1, [&](const Target& t) {
        return isMission(t, "enemyAll") || (isMission(t, "enemy") && t.targetID() == enemyId);
    });
}

void ZNDataManager::addTargetkilledBossNum(int lv) {
    // For this mission targetID holds a boss level and must be equal: a level 50 boss does not
    // count towards a level 40 target.
    advance(*playerData, 1, [&](const Target& t) { return isMission(t, "killBoss") && t.targetID() == lv; });
}

void ZNDataManager::addTargetCoucilTargetCompleteNum() {
    advance(*playerData, 1, [](const Target& t) { return isMission(t, "coucilTarget"); });
}

void ZNDataManager::addTargetForgeNum(std::string_view forgeType, int forgeNum) {
    // The whole batch is added in one step, so forging 5 items moves a matching target by 5.
    advance(*playerData, forgeNum,
            [&](const Target& t) { return isMission(t, "forge") && t.targetType() == forgeType; });
}

void ZNDataManager::addTargetForgeWeaponNum(ZNConstants::HandheldType type, int forgeLevel, int forgeNum) {
    // Here targetType holds the weapon word and targetID the forge level, which must match
    // exactly. Three swords forged at level 2 add 3 to a target with "forgeSword" and 2, and
    // nothing to one with level 1.
    const std::string word = getTargetHandheldForgeType(type);
    advance(*playerData, forgeNum, [&](const Target& t) {
        return isMission(t, "forgeWeapon") && t.targetType() == word && t.targetID() == forgeLevel;
    });
}

void ZNDataManager::addTargetHireNum() {
    advance(*playerData, 1, [](const Target& t) { return isMission(t, "hire"); });
}

void ZNDataManager::addCareerHireNum(std::string_view careerType) {
    // careerType is compared with the stored mission, so it must be a word from getCareerHireType
    // such as "hireMage". "hireKnight" accepts any career. The plain "hire" mission is not
    // advanced here but by addTargetHireNum.
    advance(*playerData, 1,
            [&](const Target& t) { return isMission(t, careerType) || isMission(t, "hireKnight"); });
}

void ZNDataManager::addTrainKnightNum() {
    advance(*playerData, 1, [](const Target& t) { return isMission(t, "trainKnight"); });
}

void ZNDataManager::addRarity3HireNum() {
    // No rarity is checked here; the caller decides which hires qualify.
    advance(*playerData, 1, [](const Target& t) { return isMission(t, "hireRarity"); });
}

void ZNDataManager::addTargetBuyNum() {
    advance(*playerData, 1, [](const Target& t) { return isMission(t, "buy"); });
}

// ---- mission words ---------------------------------------------------------------------

// The later careers have no hire missions of their own.
std::string ZNDataManager::getCareerHireType(CareerType careerType) {
    // These words are compared with the missionType kept in saved targets. Changing a spelling
    // would stop targets already handed out from advancing.
    switch (careerType) {
    case CareerType::Soldier: return "hireSoldier";
    case CareerType::Mage: return "hireMage";
    case CareerType::Priest: return "hirePriest";
    case CareerType::Archer: return "hireArcher";
    case CareerType::Paladin: return "hirePaladin";
    case CareerType::Thief: return "hireThief";
    case CareerType::Tramp: return "hireTramp";
    case CareerType::Elf: return "hireElf";
    case CareerType::Angel: return "hireAngle";  // the stored mission word
    default: return "";
    }
}

std::string ZNDataManager::getTargetHandheldForgeType(ZNConstants::HandheldType type) {
    using H = ZNConstants::HandheldType;
    // Matched against the targetType of "forgeWeapon" targets, so each word must equal the one the
    // target was created with.
    switch (type) {
    case H::Sword: return "forgeSword";
    case H::Knife: return "forgeKnife";
    case H::Wand: return "forgeWand";
    case H::Bow: return "forgeBow";
    case H::Gun: return "forgeGun";
    case H::Shield: return "forgeShield";
    case H::MagicBall: return "forgeMagicBall";
    default: return "";
    }
}

// The tutorial's guide targets go to NPCs 3 and up; after a rebirth they no longer matter.
bool ZNDataManager::checkIfPlayerFinishGuideTarget() {
    if (playerData->dimension() != 0) return true;
    if (!playerData->targets) return true;
    // Finished means no NPC with id 3 or higher still holds a target. Targets of NPCs 0 to 2 do
    // not matter, and an empty list counts as finished.
    return std::none_of(playerData->targets->begin(), playerData->targets->end(),
                        [](const auto& t) { return t && t->NPCID() >= 3; });
}

// ---- NPCs ------------------------------------------------------------------------------

namespace {
// Searches by key because setup appends lacking records at the end, so an NPC's position need not
// match its index. Null means the save has no such record.
std::shared_ptr<GDENpcData> findNpc(const GDEPlayerData& player, int npcIndex) {
    if (!player.npcs) return nullptr;
    const std::string key = npcKey(npcIndex);
    for (const auto& n : *player.npcs)
        if (n && n->Key() == key) return n;
    return nullptr;
}
}  // namespace

void ZNDataManager::setNpcState(int npcIndex, ZNConstants::NPCState state) {
    // An unknown index is ignored, so the caller gets no sign that nothing was set.
    if (auto n = findNpc(*playerData, npcIndex)) n->set_state(int(state));
}

ZNConstants::NPCState ZNDataManager::getNpcState(int npcIndex) const {
    auto n = findNpc(*playerData, npcIndex);
    // A missing NPC reads as Idle, the same state setupNpcs gives a new one.
    return n ? ZNConstants::NPCState(n->state()) : ZNConstants::NPCState::Idle;
}

void ZNDataManager::setNpcTargetId(int npcIndex, int targetId) {
    // Changes the NPC's own field only. Adding or removing a target does not touch it, so the
    // caller has to keep the two in step.
    if (auto n = findNpc(*playerData, npcIndex)) n->set_targetId(targetId);
}
