/*
 * Sells one row of the daily sale. initSale loads the row's price, contents and purchase count
 * into the component and draws them. buyBtnTapped runs it first, checks the limit and the gems,
 * grants the materials, takes the gems, counts the purchase in saleItemsBuyTimes and redraws.
 * grantMaterials works from rewardIDs and rewardMateriallNum alone, so a caller must fill both
 * before it.
 */
#include "shop/offers/KVSingleSale.h"

#include "platform/engine/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/rewards/KVRewardReveal.h"

#include <algorithm>
#include <memory>

namespace {
constexpr int kPopoutOrder = 901;
// Rows 1, 3, 5, 7 and 8 sell grade g of the four material series 10000 + g, 10005 + g,
// 10010 + g and 10015 + g; 10021 to 10024 are the star-up stones, 10073 the awakening stone.
const KVSingleSale::Row kSaleRows[KVSingleSale::kRows] = {
    {28, 10, {10021}, 50},
    {48, 10, {10001, 10006, 10011, 10016}, 500},
    {68, 10, {10022}, 50},
    {98, 10, {10002, 10007, 10012, 10017}, 500},
    {98, 5, {10023}, 50},
    {298, 5, {10003, 10008, 10013, 10018}, 500},
    {198, 5, {10024}, 100},
    {480, 3, {10004, 10009, 10014, 10019}, 500},
    {680, 3, {10005, 10010, 10015, 10020}, 500},
    {980, 3, {10073}, 500},
};
// The single-material rows name their material by a term; the series rows by grade.
constexpr const char* kSingleTerms[KVSingleSale::kRows] = {"古代勋章 LV.1", nullptr, "古代勋章 LV.2", nullptr,
                                                           "古代勋章 LV.3", nullptr, "古代勋章 LV.4", nullptr,
                                                           nullptr,         "觉醒石"};
// The zeros stand at the rows that kSingleTerms names; rowText looks there first and never shows
// them. Each row needs an entry in exactly one of the two tables: row 7 is grade 4 (10004 and on),
// row 8 is grade 5.
constexpr int kSeriesGrade[KVSingleSale::kRows] = {0, 1, 0, 2, 0, 3, 0, 4, 5, 0};

GDESettingData& singleSaleSettings() { return *ZNDataManager::Instance().settingData; }
// A missing or short list reads as no purchases, so a row can be drawn before anything was ever
// bought.
int boughtToday(int i) {
    const auto& list = singleSaleSettings().saleItemsBuyTimes;
    return list && size_t(i) < list->size() ? (*list)[size_t(i)] : 0;
}
}  // namespace

const KVSingleSale::Row& KVSingleSale::row(int index) { return kSaleRows[index]; }

// Row 0 gives its translated term and a coloured " x50"; row 1 fills the series term with grade 1
// and 500. The index is not checked.
std::string KVSingleSale::rowText(int i) {
    if (kSingleTerms[i])
        return ZNGameManager::T(kSingleTerms[i]) + "<color=#FFE35A> x" + std::to_string(kSaleRows[i].count) + "</color>";
    return rewardgrants::fill(ZNGameManager::T("C5_Sale4"), {kSeriesGrade[i], kSaleRows[i].count});
}

void KVSingleSale::setRewardIds() { rewardIDs = kSaleRows[saleIndex].ids; }

void KVSingleSale::initSale() {
    if (saleIndex < 0 || saleIndex >= kRows) return platform::logWarning("sale: no row ", saleIndex);
    const Row& r = kSaleRows[saleIndex];
    reqGemNum = r.price;
    if (auto* t = rewardText.get()) t->text = rowText(saleIndex);
    if (auto* t = reqGemText.get()) t->text = "<color=#FFFFFF>\u2461</color>" + std::to_string(reqGemNum);
    if (auto* img = iconImg.get(); img && size_t(saleIndex) < iconSps.size()) img->sprite = iconSps[size_t(saleIndex)];
    buyTimes = boughtToday(saleIndex);
    rewardMateriallNum = r.count;
    setRewardIds();
    // With perDay 3 and 3 bought, the row takes the second sprite, its button is disabled and the
    // text ends in "0/3".
    const bool soldOut = buyTimes >= r.perDay;
    if (auto* img = reqGemImg.get(); img && btnSps.size() > 1) img->sprite = btnSps[soldOut ? 1 : 0];
    if (auto* b = buyBtn.get()) b->interactable = !soldOut;
    // The lower bound of 0 keeps a stored count above the limit from showing as a negative
    // remainder.
    if (auto* t = buyTimeText.get())
        t->text = ZNGameManager::T("C5_Sale3") + std::to_string(std::max(0, r.perDay - buyTimes)) + "/" +
                  std::to_string(r.perDay);
}

void KVSingleSale::grantMaterials() {
    auto& dm = ZNDataManager::Instance();
    // The count is for each id, not shared among them: row 1 has four ids and gives 500 of each,
    // 2000 in all, with one message per id.
    for (int id : rewardIDs) {
        dm.addMaterial(id, rewardMateriallNum);
        YWPopoutController::CreatePopoutMessage(dm.getMaterialNameById(id) + "+" + std::to_string(rewardMateriallNum),
                                                kPopoutOrder);
    }
}

void KVSingleSale::buyBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    // The disabled button holds the daily limit; a tap that reaches a sold-out row (a
    // stale row over midnight, a tap from code) buys nothing.
    initSale();
    if (buyTimes >= kSaleRows[saleIndex].perDay) return;
    // Too few gems opens the store instead; nothing is granted or counted.
    if (dm.GetGem() < reqGemNum) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("DiamondNotEnough"), kPopoutOrder);
        ZNGameManager::Instance().goToStore(playerInfoController.get(), true, false);
        return;
    }
    // No early return follows, so the materials, the price and the counted purchase go together.
    grantMaterials();
    dm.ChangeGem(-reqGemNum);
    auto& list = singleSaleSettings().saleItemsBuyTimes;
    // The list may be absent or shorter than the sale. Both steps bring it to ten entries before
    // the write by index; resize keeps the old counts and adds zeros.
    if (!list) list = std::make_shared<std::vector<int>>(kRows, 0);
    if (list->size() < size_t(kRows)) list->resize(kRows, 0);
    (*list)[size_t(saleIndex)] += 1;
    singleSaleSettings().Set_saleItemsBuyTimes();
    initSale();
}

void KVSingleSale::DebugBuyBtnTapped() {
    // initSale is not run on this path, so the two fields that grantMaterials reads are filled
    // here.
    setRewardIds();
    rewardMateriallNum = kSaleRows[saleIndex].count;
    grantMaterials();
}
