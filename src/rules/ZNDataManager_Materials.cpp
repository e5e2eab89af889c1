// Materials and potions: counted stacks, one per id, in the order they were first
// gained. A material stack is keyed by its id, a potion stack by the smallest free
// index. Callers compare the count with the price before they consume, and test the
// potion bag's room before they add where they want to.
#include "rules/ZNDataManager.h"

#include "platform/engine/log.h"
#include "rules/HXCounter.h"
#include "rules/ZNOwnedLists.h"

#include <algorithm>

namespace {

constexpr int kMaxPotionIndex = 199;

template <class R> std::shared_ptr<R> firstWithId(const GDERecordList<R>& list, int id) {
    for (const auto& s : owned::view(list))
        if (s && s->id() == id) return s;
    return nullptr;
}

// A stack that falls to 0 or below goes. False when there is no stack to take from.
template <class R> bool consume(GDERecordList<R>& list, int id, int num) {
    const auto stack = firstWithId(list, id);
    if (!stack) return false;
    stack->set_num(HXCounter::add(stack->num(), -int64_t(num)));
    if (stack->num() <= 0) list->erase(std::find(list->begin(), list->end(), stack));
    return true;
}

}  // namespace

void ZNDataManager::addMaterial(int materialId, int num) {
    GDEPlayerData& p = *playerData;
    if (const auto stack = firstWithId(p.materials, materialId)) {
        stack->set_num(HXCounter::add(stack->num(), num));
    } else {
        auto made = std::make_shared<GDEKVMaterialData>("Material" + std::to_string(materialId));
        made->set_id(materialId);
        made->set_num(num);
        owned::make(p.materials).push_back(std::move(made));
    }
    p.Set_materials();
}

int ZNDataManager::getMaterialNum(int materialId) const {
    const auto stack = firstWithId(playerData->materials, materialId);
    return stack ? stack->num() : 0;
}

void ZNDataManager::consumeMaterial(int materialId, int num) {
    if (consume(playerData->materials, materialId, num)) playerData->Set_materials();
}

void ZNDataManager::addPotion(int potionId, bool canUseInGame, int num) {
    GDEPlayerData& p = *playerData;
    if (const auto stack = firstWithId(p.potions, potionId)) {
        stack->set_num(HXCounter::add(stack->num(), num));
        stack->set_canUseInGame(canUseInGame);
        p.Set_potions();
        return;
    }
    const int index = GetNewPotionIndex();
    if (index == 0) {
        // Every key is taken: a stack under a key already in use would overwrite another.
        platform::logError("the potion stacks use every index; potion ", potionId, " (", num, " of them) is not added");
        return;
    }
    auto made = std::make_shared<GDEPotionData>("Potion" + std::to_string(index));
    made->set_id(potionId);
    made->set_num(num);
    made->set_index(index);
    made->set_canUseInGame(canUseInGame);
    owned::make(p.potions).push_back(std::move(made));
    p.Set_potions();
}

std::vector<std::shared_ptr<GDEPotionData>> ZNDataManager::getPotionsCanUseInGame() const {
    std::vector<std::shared_ptr<GDEPotionData>> usable;
    for (const auto& s : owned::view(playerData->potions))
        if (s && s->canUseInGame()) usable.push_back(s);
    return usable;
}

int ZNDataManager::getPotionNum(int potionId) const {
    const auto stack = firstWithId(playerData->potions, potionId);
    return stack ? stack->num() : 0;
}

void ZNDataManager::consumePotion(int potionId, int num) {
    if (consume(playerData->potions, potionId, num)) playerData->Set_potions();
}

int ZNDataManager::GetNewPotionIndex() const {
    const auto& stacks = owned::view(playerData->potions);
    for (int i = 1; i <= kMaxPotionIndex; ++i)
        if (std::none_of(stacks.begin(), stacks.end(), [i](const auto& s) { return s && s->index() == i; })) return i;
    return 0;
}

#ifdef VANTORELS_DEV_TOOLS
void ZNDataManager::testMaterials() {
    const auto& list = playerData->materials;
    if (!list || !list->empty()) return;
    for (int id = 10001; id <= 10019; ++id) addMaterial(id, 1000);
}

void ZNDataManager::testPotions() {
    const auto& list = playerData->potions;
    if (!list || !list->empty()) return;
    for (int id = 10071; id <= 10077; ++id) addPotion(id, true, 500);
    for (int id = 10078; id <= 10092; ++id) addPotion(id, false, 500);
}
#endif
