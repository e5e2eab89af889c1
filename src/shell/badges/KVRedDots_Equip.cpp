// Badges of equipment and stock: a better or missing piece for a knight, a forge recipe
// the stock can pay, and the cloud account's invitations.
#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVRedDots.h"
#include "shell/game/ZNGameManager.h"

#include <string_view>
#include <vector>

namespace {
// A missing record and a record whose equipId is 0 both mean an empty slot, so callers can test
// any slot the same way.
bool worn(const std::shared_ptr<GDEEquipmentData>& slot) { return slot && slot->equipId() != 0; }
} // namespace

// Compares spare pieces with what the knight wears, in the order armour, hands, first stone,
// second stone, and returns at the first reason for a badge. Only the first entry of each spare
// list is looked at, so the answer depends on the order the lists arrive in. An unknown hashcode
// gives false.
bool KVRedDotAutoEquip::betterEquipAvailable(int hashcode) {
    auto& dm = ZNDataManager::Instance();
    const auto knight = dm.GetHeroOwnedByHashcode(hashcode);
    if (!knight) return false;
    const int id = knight->id();
    const auto career = ZNConstants::CareerType(ZNDataManager::normalizeCareerCode(ZNDataManager::getHeroCareerById(id)));

    const auto armors = dm.GetAllUnequipArmorsByCareerType(career, true);
    const auto armor = dm.GetHeroEquipArmor(hashcode);
    // With armour worn, the first spare must be strictly stronger: worn 120 against spare 120
    // gives no badge, 121 does. With the slot empty, any spare is enough.
    if (worn(armor) ? !armors.empty() && dm.getArmorFightForce(armors[0]->id(), armors[0]->upLv()) >
                                             dm.getArmorFightForce(armor->equipId(), armor->equipLv())
                    : !armors.empty())
        return true;

    const auto hands = dm.GetAllUnequipHandheldsByCareerType(career, true);
    const auto master = dm.GetHeroEquipMasterHand(hashcode), slave = dm.GetHeroEquipSlaveHand(hashcode);
    // With both hands filled, beating the weaker one is enough: a spare of 50 against 60 and 40
    // raises the badge because 50 > 40. If either hand is empty, any spare handheld counts.
    if (worn(master) && worn(slave)) {
        if (!hands.empty()) {
            const int best = dm.getHandheldFightForce(hands[0]->id(), hands[0]->upLv());
            if (best > dm.getHandheldFightForce(master->equipId(), master->equipLv()) ||
                best > dm.getHandheldFightForce(slave->equipId(), slave->equipLv()))
                return true;
        }
    } else if (!hands.empty()) {
        return true;
    }

    const auto stones = dm.GetAllUnequipStonesByCareerType(career, true);
    const auto stone = dm.GetHeroEquipStone(hashcode, false);
    if (worn(stone) ? !stones.empty() && dm.getStoneFightForce(stones[0]->id(), stones[0]->upLv()) >
                                             dm.getStoneFightForce(stone->equipId(), stone->equipLv())
                    : !stones.empty())
        return true;

    // When spare stones exist at this point, the first slot is already filled with one at least as
    // strong as the first spare. What remains is a knight allowed two stones whose second slot is
    // still empty.
    if (dm.GetHeroDataByID(id, knight->starNumUpgradeTimes()).canEquipTwoStones)
        return !worn(dm.GetHeroEquipStone(hashcode, true)) && !stones.empty();
    return false;
}

void KVRedDotAutoEquip::CheckRedDot() {
    hideRedDot();
    if (betterEquipAvailable(hashcode)) showRedDot();
}

// Tries types 0 to 3 in order and stops at the first recipe the stock can pay, so the lowest
// payable type ends up in forgeType. If none is payable, the badge stays hidden and forgeType
// keeps its earlier value.
void KVReddotForge::CheckRedDot() {
    hideRedDot();
    auto& dm = ZNDataManager::Instance();
    const int level = dm.getForgeLevel();
    const ResourceTable table = dm.ReadFromCSV("forgeMaterial");
    for (int type = 0; type <= 3; ++type) {
        // Points into the local table, which therefore has to stay alive for the whole loop.
        const TableRow* recipe = nullptr;
        for (const TableRow& row : table)
            if (ZNDataManager::getInteger(row["level"]) == level && ZNDataManager::getInteger(row["type"]) == type) {
                recipe = &row;
                break;
            }
        if (!recipe) continue;
        std::string_view pairs = (*recipe)["materials"];
        bool ready = true;
        // Reads at most four "material:count" pairs. For "3:10|7:2" the bar is at index 4, so the
        // first pass checks 10 of material 3 and leaves "7:2"; the second finds no bar, checks 2
        // of material 7 and empties the rest, which ends the loop.
        for (int n = 0; n < 4 && !pairs.empty(); ++n) {
            const size_t bar = pairs.find('|');
            const std::string_view pair = pairs.substr(0, bar);
            pairs = bar == std::string_view::npos ? std::string_view{} : pairs.substr(bar + 1);
            const size_t colon = pair.find(':');
            const int material = ZNDataManager::getInteger(pair.substr(0, colon));
            const int count = colon == std::string_view::npos ? 0 : ZNDataManager::getInteger(pair.substr(colon + 1));
            if (dm.getMaterialNum(material) < count) ready = false;
        }
        if (ready) {
            forgeType = type;
            showRedDot();
            return;
        }
    }
}

// This only sends the question; the badge is raised later by Update, once store has recorded an
// answer.
void KVReddotInvite::CheckRedDot() {
    hideRedDot();
    auto& hooks = KVRedDotHooks::of(engine());
    // Until the cloud account exists the badge stays hidden.
    if (!hooks.isPlayerLogin || !hooks.getUserUniqId || !hooks.queryInviteCount || !hooks.isPlayerLogin()) return;
    // The answer lands in state the completion shares, so a badge gone meanwhile is fine.
    const std::shared_ptr<Answer> answer = answer_;
    const bool asked = hooks.queryInviteCount(hooks.getUserUniqId(), [answer](bool ok, std::optional<int> n) {
        store(*answer, ok, n);
    });
    if (!asked) platform::logInfo("invite badge: the cloud refused the request");
}

// A failed or empty answer returns before the lock and leaves any earlier count and its pending
// mark as they were.
void KVReddotInvite::store(Answer& answer, bool ok, std::optional<int> count) {
    if (!ok || !count) return;
    std::lock_guard lock(answer.mutex);
    answer.inviteCodeNum = *count;
    answer.pending = true;
}

void KVReddotInvite::Update() {
    int count = 0;
    {
        std::lock_guard lock(answer_->mutex);
        // The pending mark is cleared only when the badge is about to be shown, so an answer that
        // arrives while DEBUG_SHOW_INVITE is off waits until it is on.
        if (!answer_->pending || !ZNGameManager::Instance().DEBUG_SHOW_INVITE) return;
        count = answer_->inviteCodeNum;
        if (count > kMaxInvites) return;
        answer_->pending = false;
    }
    showRedDot();
}
