// Item stacks: one record per (id, base level, up-level) with a count. A worn piece stays
// in its stack; the unequipped lists are copies of the stacks less one piece per wearer.
#include "rules/ZNDataManager.h"

#include "platform/engine/log.h"
#include "rules/ZNItemKinds.h"

#include <algorithm>

namespace {

// Indexes run from 1 to this value, separately for each item kind; 0 is kept free to mean that
// none is left.
constexpr int kMaxStackIndex = 199;

// Returns the lowest index not in use, so gaps left by removed stacks are filled first: with 1, 2
// and 4 taken the answer is 3.
template <class R> int newIndex(const GDEPlayerData& p) {
    const auto& stacks = owned::view(ZNItemKind<R>::list(p));
    for (int i = 1; i <= kMaxStackIndex; ++i)
        if (std::none_of(stacks.begin(), stacks.end(), [i](const auto& s) { return s && s->index() == i; })) return i;
    return 0;
}

// Pieces join a stack only if id, base level and up-level all agree. The type is not compared: an
// existing stack keeps its own, and the argument matters only for a new one.
template <class R> void add(ZNDataManager& dm, int id, int lv, int upLv, int type, int num) {
    using K = ZNItemKind<R>;
    GDEPlayerData& p = *dm.playerData;
    dm.addAchievementDataByType("ownEquip", num);
    // This search comes before the one for an index, so an item that already has a stack can still
    // grow when every index is taken.
    for (const auto& s : owned::view(K::list(p)))
        if (s && s->id() == id && s->lv() == lv && s->upLv() == upLv) {
            s->set_num(num + s->num());
            return;
        }
    const int index = newIndex<R>(p);
    if (index == 0) {
        // Every key is taken: a stack under a key already in use would overwrite another.
        platform::logError("the ", K::word, " stacks use every index; item ", id, " (", num, " pieces) is not added");
        return;
    }
    // The index becomes part of the record's key, which is why it must be unique among the stacks
    // of its kind.
    auto stack = std::make_shared<R>(std::string(K::word) + std::to_string(index));
    stack->set_id(id);
    stack->set_lv(lv);
    stack->set_upLv(upLv);
    stack->set_num(num);
    stack->set_index(index);
    K::setType(*stack, type);
    owned::make(K::list(p)).push_back(stack);
    K::store(p);
}

// Takes pieces from the first stack with this id and up-level, whatever its base level. The worn
// slots are not consulted, so a caller that must spare worn pieces has to compare num with the
// unequipped count first.
template <class R> void sell(GDEPlayerData& p, int id, int upLv, int num) {
    using K = ZNItemKind<R>;
    auto& list = K::list(p);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(),
                           [&](const auto& s) { return s && s->id() == id && s->upLv() == upLv; });
    if (it == list->end()) return;
    if (num < (*it)->num()) {
        (*it)->set_num((*it)->num() - num);
        return;
    }
    // A num equal to or above the count removes the whole stack, and the excess is not taken from
    // another one: selling 5 from a stack of 3 removes those 3 only.
    list->erase(it);
    K::store(p);
}

template <class R>
std::vector<std::shared_ptr<R>> unequipped(const GDEPlayerData& p, bool listOrder, const ResourceTable& table) {
    using K = ZNItemKind<R>;
    // The pieces in use are subtracted from fresh records, so the player's own stacks keep their
    // full counts. A change made to a returned record does not reach the stack it was copied from.
    std::vector<std::shared_ptr<R>> copies;
    for (const auto& s : owned::view(K::list(p))) {
        if (!s) continue;
        auto c = std::make_shared<R>(std::string(K::copyWord) + std::to_string(s->index()));
        c->set_id(s->id());
        c->set_lv(s->lv());
        c->set_upLv(s->upLv());
        c->set_num(s->num());
        K::setType(*c, K::type(*s));
        copies.push_back(std::move(c));
    }
    // Each filled slot takes one piece from the copy that matches in id, base level and up-level.
    // A stack of 3 with two wearers is returned with 1; with a third wearer it drops out of the
    // result.
    for (const auto& slot : K::wornSlots(p)) {
        if (!slot || slot->equipId() == 0) continue;
        auto it = std::find_if(copies.begin(), copies.end(), [&](const auto& c) {
            return c->id() == slot->equipId() && c->lv() == slot->equipLv() && c->upLv() == slot->equipUpLv();
        });
        if (it == copies.end()) continue;
        if ((*it)->num() > 1) (*it)->set_num((*it)->num() - 1);
        else copies.erase(it);
    }
    // The table is used only after this point, so callers that don't want the order may pass an
    // empty one.
    if (!listOrder) return copies;

    std::vector<int64_t> power;
    for (const auto& c : copies) {
        // An item without a row gets power 0, and so goes behind those with a positive power.
        const TableRow* row = table.findRow("id", std::to_string(c->id()));
        const int64_t stats =
            row ? int64_t(row->getInteger("hp")) + row->getInteger("str") + row->getInteger("mp") : 0;
        // With hp 100, str 20, mp 30, base level 5 and up-level 2 the power is 150 x 7 = 1050.
        // Strength counts once and magic damage not at all, so this order can differ from one by
        // fight force.
        power.push_back(stats * (c->lv() + c->upLv()));
    }
    // The game's exchange sort: equal powers keep the order these swaps leave them in.
    for (size_t i = 0; i + 1 < copies.size(); ++i)
        for (size_t j = i + 1; j < copies.size(); ++j)
            if (power[i] < power[j]) {
                // Both lists are swapped together so that power[i] keeps describing copies[i].
                // Equal powers can change places: a, b, c with 5, 5, 9 end as c, b, a, because c
                // trades places with a.
                std::swap(power[i], power[j]);
                std::swap(copies[i], copies[j]);
            }
    return copies;
}

// Compares id and up-level only, for the stack as for the slots, while the lists above also
// compare the base level. The count comes from the first matching stack: 4 pieces less two
// matching slots gives 2.
template <class R> int unequippedNum(const GDEPlayerData& p, int equipId, int upLv) {
    using K = ZNItemKind<R>;
    int n = 0;
    for (const auto& s : owned::view(K::list(p)))
        if (s && s->id() == equipId && s->upLv() == upLv) {
            n = s->num();
            break;
        }
    for (const auto& slot : K::wornSlots(p))
        if (slot && slot->equipId() == equipId && slot->equipUpLv() == upLv) --n;
    return n;
}

// The type is the word's position in the list, so reordering a list would change the codes. An
// unknown word gives 0, the same as the first word.
int typeOfWord(std::string_view word, std::initializer_list<std::string_view> words) {
    int t = 0;
    for (auto w : words) {
        if (w == word) return t;
        ++t;
    }
    return 0;
}

}  // namespace

void ZNDataManager::addArmor(int id, int lv, int upLv, int type, int num) {
    add<GDEArmorData>(*this, id, lv, upLv, type, num);
}
void ZNDataManager::addHandheld(int id, int lv, int upLv, int type, int num) {
    add<GDEHandheldData>(*this, id, lv, upLv, type, num);
}
void ZNDataManager::addStone(int id, int lv, int upLv, int type, int num) {
    add<GDEStoneData>(*this, id, lv, upLv, type, num);
}

// Pieces added this way start at up-level 0. A kind that no case names adds nothing.
void ZNDataManager::addEquip(ZNConstants::EquipType kind, int id, int lv, int equipType, int num) {
    switch (kind) {
        case ZNConstants::EquipType::Armor: addArmor(id, lv, 0, equipType, num); break;
        case ZNConstants::EquipType::Handheld: addHandheld(id, lv, 0, equipType, num); break;
        case ZNConstants::EquipType::Stone: addStone(id, lv, 0, equipType, num); break;
    }
}

// Like the two below, gives 0 when no index is free, so callers must test for it before building a
// key.
int ZNDataManager::GetNewArmorIndex() const { return newIndex<GDEArmorData>(*playerData); }
int ZNDataManager::GetNewHandheldIndex() const { return newIndex<GDEHandheldData>(*playerData); }
int ZNDataManager::GetNewStoneIndex() const { return newIndex<GDEStoneData>(*playerData); }

void ZNDataManager::sellArmor(int id, int upLv, int num) { sell<GDEArmorData>(*playerData, id, upLv, num); }
void ZNDataManager::sellHandheld(int id, int upLv, int num) { sell<GDEHandheldData>(*playerData, id, upLv, num); }
void ZNDataManager::sellStone(int id, int upLv, int num) { sell<GDEStoneData>(*playerData, id, upLv, num); }

// The table is read only when the order is wanted, since nothing else in the helper needs it.
std::vector<std::shared_ptr<GDEArmorData>> ZNDataManager::GetAllUnequipArmors(bool listOrder) {
    return unequipped<GDEArmorData>(*playerData, listOrder, listOrder ? ReadFromCSV("armor") : ResourceTable());
}
std::vector<std::shared_ptr<GDEHandheldData>> ZNDataManager::GetAllUnequipHandheld(bool listOrder) {
    return unequipped<GDEHandheldData>(*playerData, listOrder, listOrder ? ReadFromCSV("handheld") : ResourceTable());
}
std::vector<std::shared_ptr<GDEStoneData>> ZNDataManager::GetAllUnequipStones(bool listOrder) {
    return unequipped<GDEStoneData>(*playerData, listOrder, listOrder ? ReadFromCSV("stone") : ResourceTable());
}

int ZNDataManager::getUnequipedArmorNumById(int equipId, int upLv) const {
    return unequippedNum<GDEArmorData>(*playerData, equipId, upLv);
}
int ZNDataManager::getUnequipedHandheldNumById(int equipId, int upLv) const {
    return unequippedNum<GDEHandheldData>(*playerData, equipId, upLv);
}
int ZNDataManager::getUnequipedStoneNumById(int equipId, int upLv) const {
    return unequippedNum<GDEStoneData>(*playerData, equipId, upLv);
}

// Counts list entries, not pieces: stacks of 5 and 2 give 2, even with one piece of the second
// worn. Passing false spares the table reads and the sort, which can't change a size.
int ZNDataManager::getEquipNumUnequiped() {
    return int(GetAllUnequipArmors(false).size() + GetAllUnequipHandheld(false).size() +
               GetAllUnequipStones(false).size());
}

int ZNDataManager::getArmorTypeByString(std::string_view word) {
    return typeOfWord(word, {"轻甲", "重甲", "皮甲"});
}

// For example 剑 gives 0, 盾 gives 5 and 石中剑 gives 7.
int ZNDataManager::getHandheldTypeByString(std::string_view word) {
    return typeOfWord(word, {"剑", "刀", "法杖", "弓", "手枪", "盾", "魔法球", "石中剑"});
}

int ZNDataManager::getStoneTypeByString(std::string_view word) {
    return typeOfWord(word, {"戒指", "Stone2", "Stone3"});
}
