// The roster: knights join under the smallest free record index with a hash code no
// other knight has, and are found by that code everywhere. A freed index is reused,
// so joining writes every field of the record: nothing of the previous holder stays.
#include "rules/ZNDataManager.h"

#include "foundations/NotificationCenter.h"
#include "foundations/ZNGameState.h"
#include "platform/engine/log.h"
#include "rules/ZNOwnedLists.h"

#include <algorithm>

namespace {

// Record indexes run from 1 to 199. GetNewHeroIndex answers 0 when all of them are held, so 0 is
// never a free place.
constexpr int kMaxHeroIndex = 199;
constexpr int kOwnedFightForceReportLimit = 1000000000;

// The order matches slots[0] to slots[4] in setHeroOwned, where each entry goes to its own setter.
// The knight's index completes the key: index 7 gives "heroEquipedArmor7".
const char* const kSlotWords[5] = {"heroEquipedArmor", "heroEquipedMasterHandheld", "heroEquipedSlaveHandheld",
                                   "heroEquipedStone1", "heroEquipedStone2"};

// FNV-1a: stable across runs and devices, so a code made today means the same tomorrow.
uint32_t hashText(std::string_view text) {
    uint32_t h = 2166136261u;
    // Reading bytes as unsigned char keeps those of 128 and above, common in UTF-8 names, from
    // being sign-extended before the XOR. Signed reading would give other codes on platforms where
    // plain char is signed.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// The fields both ways of joining write, in the order the game has always written them.
std::shared_ptr<GDEHeroData> newHeroRecord(int index, int id, int lv, const Number& exp, int hashCode,
                                           const std::string& name, const Number& fightForce) {
    // The index alone makes the record key, "hero12" for index 12, so it must be free in the
    // roster when the record is built.
    auto hero = std::make_shared<GDEHeroData>("hero" + std::to_string(index));
    hero->set_id(id);
    hero->set_index(index);
    hero->set_n_exp(exp.ConvertNumberToString());
    hero->set_lv(lv);
    hero->set_name(name);
    hero->set_n_fightForce(fightForce.ConvertNumberToString());
    hero->set_state(0);
    hero->set_hashCode(hashCode);
    return hero;
}

}  // namespace

// Hashes the text, then steps upward until no owned knight has the code: if 41 and 42 are taken, a
// text hashing to 41 gets 43. The code is not reserved, so a knight must join before the same text
// is asked about again, or both get the same answer. The result may be negative, since the upper
// half of the unsigned range turns into negative ints.
int ZNDataManager::getKnightUniqHashcode(std::string_view uniqueHashStr) const {
    uint32_t code = hashText(uniqueHashStr);
    // 0 names no knight, and a code must stay unique however many knights collide.
    for (;;) {
        if (code == 0) {
            ++code;
            continue;
        }
        if (!GetHeroOwnedByHashcode(int(code))) return int(code);
        platform::logInfo("=====Hashcode exist!=====");
        // Unsigned arithmetic wraps from 4294967295 to 0, which the test above then moves on to 1.
        ++code;
    }
}

// Tries the indexes from the lowest up against the whole roster: with 1, 2 and 4 held it returns
// 3. Null entries hold no index.
int ZNDataManager::GetNewHeroIndex() const {
    const auto& heroes = owned::heroes(*playerData);
    for (int i = 1; i <= kMaxHeroIndex; ++i)
        if (std::none_of(heroes.begin(), heroes.end(), [i](const auto& h) { return h && h->index() == i; })) return i;
    return 0;
}

// Adds a knight with no potion gains and five fresh, empty slot records. The caller supplies the
// hash code, which should come from getKnightUniqHashcode: lookups stop at the first match, so a
// duplicate would hide this knight. The hire limit is not tested here; checkIfCanHireKnight
// answers that beforehand.
void ZNDataManager::setHeroOwned(int id, int lv, const Number& exp, int hashCode, const std::string& name,
                                 const Number& fightForce, int starNumUpgradeTimes) {
    GDEPlayerData& p = *playerData;
    const int index = GetNewHeroIndex();
    auto hero = newHeroRecord(index, id, lv, exp, hashCode, name, fightForce);
    hero->set_n_hpPotionAdd("0");
    hero->set_n_mpPotionAdd("0");
    hero->set_n_defPotionAdd("0");
    hero->set_n_strPotionAdd("0");
    hero->set_n_mgDamagePotionAdd("0");
    hero->set_starNumUpgradeTimes(starNumUpgradeTimes);
    hero->set_wakeNum(0);

    std::shared_ptr<GDEEquipmentData> slots[5];
    for (int s = 0; s < 5; ++s) {
        slots[s] = std::make_shared<GDEEquipmentData>(kSlotWords[s] + std::to_string(index));
        slots[s]->set_equipId(0);
        slots[s]->set_equipLv(0);
        slots[s]->set_equipUpLv(0);
        slots[s]->set_equipType(0);
        slots[s]->set_equipFightForce(0);
        // The equipment list and the knight share the same slot object, so a change made through
        // one is seen through the other.
        owned::make(p.equipments).push_back(slots[s]);
        p.Set_equipments();
    }
    hero->set_equipedArmor(slots[0]);
    hero->set_equipedMasterHand(slots[1]);
    hero->set_equipedSlaveHand(slots[2]);
    hero->set_equipedStone1(slots[3]);
    hero->set_equipedStone2(slots[4]);

    owned::make(p.heroesOwned).push_back(hero);
    p.Set_heroesOwned();

    switch (id) {
        case 10000001: p.set_rareKnight1Owned(true); break;
        case 10000002: p.set_rareKnight2Owned(true); break;
        case 10000003: p.set_rareKnight3Owned(true); break;
        case 10000004: p.set_rareKnight4Owned(true); break;
        // Three ids share one flag: owning any of 10000005, 10000006 or 10000007 sets
        // rareKnight5Owned.
        case 10000005:
        case 10000006:
        case 10000007: p.set_rareKnight5Owned(true); break;
        case 10000008: p.set_rareKnight8Owned(true); break;
        case 10000009: p.set_rareKnight9Owned(true); break;
        default: break;
    }
    // The comparison is made on the big number before it becomes an int, so only forces below
    // 1000000000, well inside the int range, are converted. Larger ones are not reported at all.
    if (fightForce < kOwnedFightForceReportLimit)
        addAchievementDataByType("ownKnightFightForce", fightForce.ConvertNumberToInt());
    // Posted last, so that listeners who read the roster already find the new knight in it.
    NotificationCenter::DefaultCenter().PostNotification(this, "KnightsNumberChanged");
}

// Unlike setHeroOwned, this takes the potion gains from a text, makes no slot records and leaves
// the rareKnight flags alone.
void ZNDataManager::setHeroRebornOwned(int id, int lv, const Number& exp, int hashCode, std::string_view potionAdd,
                                       const std::string& name, const Number& fightForce, int starNumUpgradeTimes) {
    GDEPlayerData& p = *playerData;
    const int index = GetNewHeroIndex();
    auto hero = newHeroRecord(index, id, lv, exp, hashCode, name, fightForce);
    hero->set_starNumUpgradeTimes(starNumUpgradeTimes);
    // A reused index must not hand the last holder's awakenings to the newcomer.
    hero->set_wakeNum(0);
    // Pointers to the returned references let one loop visit all five slots without copying them.
    // A slot without a record is skipped.
    for (const auto* slot : {&hero->equipedArmor(), &hero->equipedMasterHand(), &hero->equipedSlaveHand(),
                             &hero->equipedStone1(), &hero->equipedStone2()})
        if (*slot) (*slot)->set_equipId(0);

    // The text holds up to five parts split by '|', in the order hp, str, def, mp, mgDamage.
    // "5|0|12" gives 5, 0 and 12, and the last two stay "0". Parts after the fifth are ignored.
    std::string gains[5] = {"0", "0", "0", "0", "0"};
    size_t part = 0;
    for (size_t start = 0; part < 5; ++part) {
        const size_t bar = potionAdd.find('|', start);
        // Without another bar the length is npos, which makes substr take the rest of the text.
        const size_t length = bar == std::string_view::npos ? bar : bar - start;
        gains[part] = Number(potionAdd.substr(start, length)).ConvertNumberToString();
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    hero->set_n_hpPotionAdd(gains[0]);
    hero->set_n_strPotionAdd(gains[1]);
    hero->set_n_defPotionAdd(gains[2]);
    hero->set_n_mpPotionAdd(gains[3]);
    hero->set_n_mgDamagePotionAdd(gains[4]);

    owned::make(p.heroesOwned).push_back(hero);
    p.Set_heroesOwned();
    if (fightForce < kOwnedFightForceReportLimit)
        addAchievementDataByType("ownKnightFightForce", fightForce.ConvertNumberToInt());
    NotificationCenter::DefaultCenter().PostNotification(this, "KnightsNumberChanged");
}

// Returns the roster's own record, not a copy, so setters called on the result change the owned
// knight. Callers must handle nullptr.
std::shared_ptr<GDEHeroData> ZNDataManager::GetHeroOwnedByHashcode(int hashcode) const {
    for (const auto& h : owned::heroes(*playerData))
        if (h && h->hashCode() == hashcode) return h;
    return nullptr;
}

int ZNDataManager::getHeroIdByHashCode(int hashCode) const {
    auto h = GetHeroOwnedByHashcode(hashCode);
    return h ? h->id() : 0;
}

// The level counts star-ups on top of the stored level: lv 30 with 2 star-ups gives 32.
int ZNDataManager::getHeroLevelByHashcode(int hashcode) const {
    auto h = GetHeroOwnedByHashcode(hashcode);
    return h ? h->lv() + h->starNumUpgradeTimes() : 0;
}

// A knight that has just joined also has state 0, so 0 does not tell whether the code was found.
int ZNDataManager::GetHeroState(int hashcode) const {
    auto h = GetHeroOwnedByHashcode(hashcode);
    return h ? h->state() : 0;
}

int ZNDataManager::getStarNumUpgradeTimes(int hashcode) const {
    auto h = GetHeroOwnedByHashcode(hashcode);
    return h ? h->starNumUpgradeTimes() : 0;
}

// Looks for a kind of knight by id, among those in the roster now; several knights may share the
// id.
bool ZNDataManager::checkHeroOwned(int heroId) const {
    const auto& heroes = owned::heroes(*playerData);
    return std::any_of(heroes.begin(), heroes.end(), [heroId](const auto& h) { return h && h->id() == heroId; });
}

int ZNDataManager::getCurrentHireNum() const { return int(owned::heroes(*playerData).size()); }

// The league's stored limit is capped only here, on reading. Without a league the limit is 0 and
// both hire checks below refuse.
int ZNDataManager::getMaxKnightHireNum() const {
    const auto& league = playerData->league();
    return std::min(league ? league->maxKnightNum() : 0, ZNConstants::korvaleHeroesNumPerPage);
}

void ZNDataManager::setMaxKnightHireNum(int num) {
    if (const auto& league = playerData->league()) league->set_maxKnightNum(num);
}

// Works from the stored number, not the capped one, so a reduction first uses up whatever lies
// above the cap.
void ZNDataManager::changeMaxKnightHireNum(int num) {
    if (const auto& league = playerData->league()) league->set_maxKnightNum(league->maxKnightNum() + num);
}

bool ZNDataManager::checkIfCanHireKnight() const { return getMaxKnightHireNum() - getCurrentHireNum() > 0; }

// Nine free places are refused, ten pass. The difference may be negative if the limit drops below
// the roster size.
bool ZNDataManager::checkIfCanHireTenKnight() const { return getMaxKnightHireNum() - getCurrentHireNum() > 9; }

int ZNDataManager::getMaxKnightLevel() const {
    const auto& league = playerData->league();
    return league ? league->maxKnightHireLevel() : 0;
}

void ZNDataManager::AddTamerQuestProgress(int index, int num) {
    constexpr int kDone = 50;
    const auto& list = playerData->tamerQuestProgress;
    if (!list || index < 0 || size_t(index) >= list->size()) return;
    int& entry = (*list)[size_t(index)];
    // The sum is taken in 64 bits because a large num could overflow an int: 48 plus 5 stops at
    // 50. An entry that has reached 50 stays there, even for a negative num.
    if (entry < kDone) entry = int(std::min<int64_t>(int64_t(entry) + num, kDone));
}

// Covers seven stone ids, which are not consecutive; 10073, for instance, gets an empty text.
std::string ZNDataManager::getFiveRareKnightStoneDes(int materialId) {
    switch (materialId) {
        case 10068: return ZNGameState::T("战士凯斯召唤石说明");
        case 10069: return ZNGameState::T("吸血鬼泰格尔召唤石说明");
        case 10070: return ZNGameState::T("圣骑士格鲁召唤石说明");
        case 10071: return ZNGameState::T("射手艾亚召唤石说明");
        case 10072: return ZNGameState::T("法师贝卡召唤石说明");
        case 10074: return ZNGameState::T("涅罗召唤石说明");
        case 10079: return ZNGameState::T("拜桑召唤石说明");
        default: return {};
    }
}
