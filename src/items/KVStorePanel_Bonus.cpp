// The free-equipment advert of the store: once a day, one piece near the forge level.
#include "items/KVStorePanel.h"

#include "foundations/DateTime.h"
#include "items/KVStoreItemDetail.h"
#include "items/StoreGoodsDraw.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"

#include <vector>

namespace {
using Kind = ZNConstants::ForgeType;
constexpr const char* kTables[] = {"armor", "handheld", "stone"};
// Each kind that qualifies adds the same number of entries, so the kinds are equally likely. With
// two of them the list has 32 entries and each has a chance of 16 in 32.
constexpr int kEntriesPerKind = 16;

// Kinds are numbered as in kTables: 0 armor, 1 handheld, and anything else counts as stone.
bool hasRoom(int kind) {
    auto& dm = ZNDataManager::Instance();
    switch (kind) {
    case 0: return !dm.checkArmorUnequipedUpToMaxNum(false);
    case 1: return !dm.checkHandheldUnequipedUpToMaxNum(false);
    default: return !dm.checkStoneUnequipedUpToMaxNum(false);
    }
}

// Looks only in the window of the current forge level and at rarities 3 to 5, the ones the reward
// falls back on. It draws no random number, so the button state can be refreshed without
// disturbing the generator.
bool hasCandidates(int kind) {
    const auto window = StoreGoodsDraw::bonusWindow(ZNDataManager::Instance().getForgeLevel());
    for (int rarity = 3; rarity <= 5; ++rarity)
        if (StoreGoodsDraw::countCandidates(kTables[kind], rarity, window) > 0) return true;
    return false;
}

int equipType(const std::string& table, int id) {
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV(table);
    std::string_view word;
    bool found = false;
    for (const TableRow& row : rows)
        if (ZNDataManager::getInteger(row["id"]) == id) {
            // The loop runs on after a match, so if an id appears twice the last row decides. The
            // view needs `rows` alive, which is why the conversion happens in this function.
            word = row["type"];
            found = true;
        }
    if (!found) return 0;
    if (table == "armor") return ZNDataManager::getArmorTypeByString(word);
    if (table == "handheld") return ZNDataManager::getHandheldTypeByString(word);
    return ZNDataManager::getStoneTypeByString(word);
}
}  // namespace

// Used both for the button's state and as the advert's availability check, so the two agree. Room
// and candidates must be found in the same kind; a free armor bag does not help if only stones
// have candidates.
bool KVStorePanel::canGetRandomEquip() {
    if (!checkLastGetEquipTime()) return false;
    for (int kind = 0; kind < 3; ++kind)
        if (hasRoom(kind) && hasCandidates(kind)) return true;
    return false;
}

void KVStorePanel::getRandomEquip() {
    auto& dm = ZNDataManager::Instance();
    // Written before the button refresh below, because canGetRandomEquip reads this day and hides
    // the button once it is today.
    dm.settingData->set_randomGoodsRefreshTime(ZNDataManager::getMyCurrTime().dayText());
    std::vector<int> kinds;
    for (int kind = 0; kind < 3; ++kind)
        if (hasRoom(kind) && hasCandidates(kind)) kinds.insert(kinds.end(), kEntriesPerKind, kind);
    refeshRandomEquipBtnState();
    if (kinds.empty()) {
        platform::logWarning("store: no bag has room for the free equipment");
        return;
    }
    const int kind = kinds[size_t(engine().random().Range(0, int(kinds.size())))];
    const std::string table = kTables[kind];
    const int rarity = ZNDataManager::getRandomRarityByProb(0, 0, 0.3f, 0.1f, 0.1f);
    StoreGoodsDraw::Pick pick =
        StoreGoodsDraw::pickNearWindow(table, rarity, dm.getForgeLevel(), &StoreGoodsDraw::bonusWindow);
    // Runs only if the drawn rarity gave nothing at any level, then tries rarities 3, 4 and 5 in
    // turn and stops at the first piece found.
    for (int other = 3; !pick.id && other <= 5; ++other)
        pick = StoreGoodsDraw::pickNearWindow(table, other, dm.getForgeLevel(), &StoreGoodsDraw::bonusWindow);
    if (!pick.id) return;
    const int type = equipType(table, pick.id);
    if (kind == 0) dm.addArmor(pick.id, pick.level, 0, type, 1);
    else if (kind == 1) dm.addHandheld(pick.id, pick.level, 0, type, 1);
    else dm.addStone(pick.id, pick.level, 0, type, 1);
    // The piece is already in the bag here, so a missing detail pane costs only the display, not
    // the reward.
    if (auto* detail = storeItemDetail.get()) detail->showBonus(Kind(kind), pick.id);
}
