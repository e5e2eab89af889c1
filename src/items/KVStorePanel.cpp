/*
 * Rolls the daily goods, saves them through the data manager and draws the cards from what was
 * saved. Opening compares the saved day with today and at most raises a flag; the next Update does
 * the roll. Paid and advert rolls skip the flag and run at once, but save the day in the same way.
 * Drawing never changes the goods, so updateGoods can be called at any time, as the detail pane
 * does when it closes.
 */
#include "items/KVStorePanel.h"

#include "battle/adverts/KVAdsController.h"
#include "foundations/DateTime.h"
#include "items/KVStoreItemDetail.h"
#include "items/StoreGoodsDraw.h"
#include "items/ZNSingleEquipItem.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shell/game/ZNGameManager.h"

namespace {
using Kind = ZNConstants::ForgeType;
using Reward = ZNConstants::AdsRewardType;
// The id kept by the slot types that draw from no table, which are the gem and awakening-stone
// goods.
constexpr int kBulkGoodId = 20;
// Indexed by the Kind value, so the order must match Armor 0, Handheld 1 and Stone 2.
constexpr const char* kEquipTables[] = {"armor", "handheld", "stone"};

std::string today() { return ZNDataManager::getMyCurrTime().dayText(); }

int equipRarity() { return ZNDataManager::getRandomRarityByProb(0, 0.7f, 0.21f, 0.06f, 0.03f); }
}  // namespace

KVStorePanel* KVStorePanel::find(platform::Engine& engine) { return engine.findObjectOfType<KVStorePanel>(true); }

void KVStorePanel::Awake() {
    auto& ads = KVAdsController::Instance();
    // The callbacks hold a Ref and test it when they run, so an advert that ends after the panel
    // has gone does nothing here. A raw `this` would dangle.
    ads.setRewardOwner(Reward::GoodsRefresh, *this, [self = platform::Ref<KVStorePanel>(this)] {
        if (auto* p = self.get()) p->refreshGoodsSuccess();
    });
    ads.setRewardOwner(
        Reward::RandomEquip, *this,
        [self = platform::Ref<KVStorePanel>(this)] {
            if (auto* p = self.get()) p->getRandomEquip();
        },
        [self = platform::Ref<KVStorePanel>(this)] {
            // A panel that is gone answers false, so no reward is reported as available without an
            // owner to grant it.
            auto* p = self.get();
            return p && p->canGetRandomEquip();
        });
}

void KVStorePanel::OnDestroy() {
    // The controller may be absent at this point, so it is asked for in a way that can return
    // null.
    if (auto* ads = KVAdsController::InstanceIfExists()) {
        ads->clearRewardHandler(Reward::GoodsRefresh);
        ads->clearRewardHandler(Reward::RandomEquip);
    }
}

void KVStorePanel::open() {
    gameObject().setActive(true);
    gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(gameObject());
    initStorePanel();
}

void KVStorePanel::initStorePanel() {
    if (auto* dot = redDot.get()) dot->setActive(false);
    // The cards are first drawn from the saved goods. If showGoods raised the flag, they are drawn
    // again once Update has rolled the new ones.
    showGoods();
    updateGoods();
    refeshRandomEquipBtnState();
    if (auto* t = cdTimeText.get()) t->text = ZNDataManager::getMyCurrTime().addDays(1).shownDayText() + " 00:00";
    if (auto* s = scrollRect.get()) ZNGameManager::Instance().resetScollViewPosition(*s);
}

void KVStorePanel::showGoods() {
    // Any difference counts, not only a later day, so setting the clock back a day also brings a
    // new roll.
    if (ZNDataManager::Instance().settingData->goodsRefreshTime() != today()) refreshFlag = true;
}

void KVStorePanel::Update() {
    if (!refreshFlag) return;
    // Lowered before the work so that one raised flag gives one roll and not one in each frame.
    refreshFlag = false;
    saveCurrentRefreshTime();
    refreshGoods();
}

void KVStorePanel::saveCurrentRefreshTime() { ZNDataManager::Instance().settingData->set_goodsRefreshTime(today()); }

void KVStorePanel::refreshGoods() {
    auto& random = engine().random();
    for (int slot = 0; slot < ZNConstants::storeItemsNum; ++slot) {
        const int n = ZNDataManager::getInteger(ZNDataManager::getMyCurrTime().monthToSecondText());
        // Seeding before each slot makes its draws depend only on the clock value and the slot: a
        // value of 7 in slot 3 gives 73. The unsigned arithmetic makes a large product wrap, where
        // a signed overflow would be undefined.
        random.InitState(uint32_t(slot) + uint32_t(10) * uint32_t(n));  // 32-bit wrap, as the save expects
        // The upper bound is exclusive, giving 0, 1 or 2. This is the first draw after seeding, so
        // a draw added before it would change the goods a clock value gives.
        if (slot < 4) goodsType = Kind(random.Range(0, 3));
        else if (slot < 8) goodsType = Kind::Potion;
        else if (slot < 12) goodsType = Kind::Material;
        else goodsType = slot == 12 ? Kind::Gem : Kind::WakeStone;
        chooseAGoodToSell(slot);
    }
    updateGoods();
}

void KVStorePanel::chooseAGoodToSell(int slot) {
    int id = kBulkGoodId;
    switch (goodsType) {
    case Kind::Armor:
    case Kind::Handheld:
    case Kind::Stone: id = getEquipGoodId(kEquipTables[int(goodsType)]); break;
    case Kind::Potion: id = getPotionGoodId(); break;
    case Kind::Material: id = getMaterialId(); break;
    default: break;
    }
    auto& dm = ZNDataManager::Instance();
    if (id == 0) {
        platform::logWarning("store: slot ", slot + 1, " has nothing to offer and stays empty");
        // An empty slot is saved with id 0 and marked sold, so it cannot be bought; updateGoods
        // hides a card whose id is 0.
        dm.setGood(slot, 0, int(goodsType), true);
        return;
    }
    dm.setGood(slot, id, int(goodsType), false);
}

int KVStorePanel::getEquipGoodId(const std::string& table) {
    const int rarity = equipRarity();
    return StoreGoodsDraw::pickNearWindow(table, rarity, ZNDataManager::Instance().getForgeLevel(),
                                          &StoreGoodsDraw::storeWindow)
        .id;
}

int KVStorePanel::getPotionGoodId() {
    const int rarity = ZNDataManager::getRandomRarityByProb(0, 0, 0.11f, 0.06f, 0.04f);
    // The null window means that level plays no part for potions, so a row with an empty level
    // cell can still be picked.
    return StoreGoodsDraw::pick("potion", rarity, nullptr, [](const TableRow& row) {
               return row["id"] != "99999" && ZNDataManager::showPermanetPotion(row["id"]);
           }).id;
}

int KVStorePanel::getMaterialId() {
    const int rarity = ZNDataManager::getRandomRarityByProb(0.55f, 0.24f, 0.11f, 0.06f, 0.04f);
    return StoreGoodsDraw::pick("material", rarity, nullptr, [](const TableRow& row) {
               return checkMaterialCanSell(std::string(row["id"]));
           }).id;
}

bool KVStorePanel::checkMaterialCanSell(const std::string& id) {
    const int n = ZNDataManager::getInteger(id);
    // Both ranges include their ends: 10024 and 10048 can be sold, 10025 and 10047 cannot.
    return (n >= 10001 && n <= 10024) || (n >= 10048 && n <= 10067);
}

void KVStorePanel::updateGoods() {
    auto& dm = ZNDataManager::Instance();
    for (int slot = 0; slot < int(storeItems.size()); ++slot) {
        ZNSingleEquipItem* card = storeItems[size_t(slot)].get();
        auto good = dm.getGood(slot);
        // A slot without a card or without a saved good is skipped, so a list longer or shorter
        // than the saved goods does no harm.
        if (!card || !good) continue;
        card->itemIndex = slot;
        card->isSold = good->isSold();
        card->playerInfoController = playerInfoController;
        const int id = good->id();
        card->gameObject().setActive(id != 0);
        switch (Kind(good->goodType())) {
        case Kind::Armor: card->InitArmor(id, false); break;
        case Kind::Handheld: card->InitHandheld(id, false); break;
        case Kind::Stone: card->InitStone(id, false); break;
        case Kind::Potion: card->InitPotion(id, false); break;
        case Kind::Material: card->InitMaterial(id, false); break;
        case Kind::Gem: card->InitGem(id); break;
        case Kind::WakeStone: card->InitWakeStone(id); break;
        }
    }
}

void KVStorePanel::refreshByGemBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    // The same as having at least kRefreshGems: 10 gems are enough, 9 are not.
    if (dm.GetGem() > kRefreshGems - 1) {
        dm.ChangeGem(-kRefreshGems);
        // Saved with a paid roll too; with an older day left in the record, the next opening would
        // roll again and replace the goods just paid for.
        saveCurrentRefreshTime();
        refreshGoods();
        return;
    }
    ZNGameManager::Instance().goToStore(playerInfoController.get(), true, false);
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T("DiamondNotEnough"), 901);
}

void KVStorePanel::refreshGoodsSuccess() {
    saveCurrentRefreshTime();
    refreshGoods();
}

bool KVStorePanel::checkLastGetEquipTime() const {
    // True while today's free piece has not been claimed; getRandomEquip writes the day this
    // compares with.
    return ZNDataManager::Instance().settingData->randomGoodsRefreshTime() != today();
}

void KVStorePanel::refeshRandomEquipBtnState() {
    if (auto* b = getRandomEquipBtn.get()) b->setActive(canGetRandomEquip());
}

void KVStorePanel::randomEquipBtnTapped() { KVAdsController::Instance().watchAdsForRandomEquip(); }

void KVStorePanel::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
