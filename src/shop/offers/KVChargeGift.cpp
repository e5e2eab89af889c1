/*
 * Runs the first-charge gift from its town button to the reveal of the rewards. Each opening works
 * out the buttons and text again from the saved charge states and the claimed flag. The claim
 * button has two roles: without a charge it leads to the store, and with one it grants the gift.
 * Granting happens inside one save batch, and only then does the coroutine start, which shows the
 * result and changes no saved data.
 */
#include "shop/offers/KVChargeGift.h"

#include "data/GDEDataManager.h"
#include "knights/roster/KVHeroInfo.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace ui = platform::ui;

namespace {
constexpr int kPopoutOrder = 901;
constexpr int kPriest = 2, kStars = 5;
}  // namespace

// One entry equal to 1 is enough, whichever pack it belongs to. A list that does not exist yet
// counts as no charge.
bool KVChargeGift::checkChargeGemState() {
    const auto& states = ZNDataManager::Instance().playerData->firstTimeChargeStates;
    if (!states) return false;
    for (int s : *states)
        if (s == 1) return true;
    return false;
}

// Once the gift is claimed both the claim button and the town's button disappear, so this must run
// again after the claimed flag changes.
void KVChargeGift::initChargeGiftState() {
    const bool got = ZNDataManager::Instance().settingData->ChargeGiftGotState();
    if (auto* b = GetBtn.get()) b->setActive(!got);
    if (auto* b = ChargeGiftBtn.get()) b->setActive(!got);
    if (auto* t = GetText.get()) t->text = ZNGameManager::T(checkChargeGemState() ? "GotRewards" : "C5_Activity16");
}

void KVChargeGift::chargeGiftBtnTapped() {
    UIEffectManager::Instance().showAnimFadeIn(gameObject());
    initChargeGiftState();
}

void KVChargeGift::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }

int KVChargeGift::getRandomExpByLevel(int lv) {
    // The ranges join without gaps: level 1 covers 0 to 99, level 2 covers 100 to 324, and level 5
    // covers 1750 to 2474. Both arrays are read at lv - 1, so they must keep the same length as
    // the check on lv allows.
    static constexpr int kFrom[] = {0, 100, 325, 675, 1750}, kTo[] = {99, 324, 674, 1749, 2474};
    if (lv < 1 || lv > 5) return 0;
    // Range leaves out its upper bound, so the + 1 keeps the last value of the level reachable.
    return platform::Engine::current().random().Range(kFrom[lv - 1], kTo[lv - 1] + 1);
}

// Only fills the card with the knight and a random experience; the knight is taken over by
// getRareKnigts in the caller, which therefore has to come second.
void KVChargeGift::getRandomRareKnightPriest() {
    auto* card = rareHeroInfoPanel.get();
    if (!card) return;
    card->currentSelectHeroId = ZNDataManager::CreateHeroId(kPriest, kStars);
    card->currentSelectHeroExp = Number(getRandomExpByLevel(kStars));
    card->currentSelectHeroLv = kStars;
    card->initHeroInfoPanel(0, "0", "0", "0", "0");
}

void KVChargeGift::chargeGotBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    if (!checkChargeGemState()) {
        ZNGameManager::Instance().goToStore(playerInfoController.get(), true, false);
        return;
    }
    if (dm.settingData->ChargeGiftGotState()) return;  // a second tap before the button hid
    // The whole gift lands in one save at the tap.
    GDEDataManager::BeginSaveBatch();
    // The flag goes into the same batch as the goods, so the claim and what it grants are saved
    // together.
    dm.settingData->set_ChargeGiftGotState(true);
    getRandomRareKnightPriest();
    if (auto* card = rareHeroInfoPanel.get()) card->getRareKnigts();
    dm.AddCoin(kCoins);
    for (int id : kMaterials) dm.addMaterial(id, kMaterialNum);
    GDEDataManager::EndSaveBatch();
    initChargeGiftState();
    startCoroutine(IEGet5StarKnightPriest());
}

// After the tap the card and the coin message come at 1.4 seconds (1.1 + 0.3), and the four
// material messages at about 1.6, 1.8, 2.0 and 2.2. The references are fetched again after each
// wait, because the objects may have gone in the meantime.
platform::Sequence KVChargeGift::IEGet5StarKnightPriest() {
    auto& effects = UIEffectManager::Instance();
    if (auto* anim = getKnightAnim.get()) {
        anim->transform.localScale = {1, 1};
        effects.showAnimFadeIn(*anim);
    }
    co_await platform::waitSeconds(1.1f);
    if (auto* anim = getKnightAnim.get()) effects.hideAnimFadeOut(*anim);
    co_await platform::waitSeconds(0.3f);
    if (auto* card = rareHeroInfoPanel.get()) effects.showAnimFadeIn(card->gameObject());
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T("GetCoins") + " " + std::to_string(kCoins), kPopoutOrder);
    auto& dm = ZNDataManager::Instance();
    for (int id : kMaterials) {
        co_await platform::waitSeconds(0.2f);
        YWPopoutController::CreatePopoutMessage(dm.getMaterialNameById(id) + "+" + std::to_string(kMaterialNum), kPopoutOrder);
    }
}

KVChargeGift& KVChargeGift::build(platform::Object& canvas) {
    ui::Node root = ui::panel(canvas, "ChargeGiftPanel", {1000, 1300});
    auto& gift = root.add<KVChargeGift>();
    // The button callbacks keep this reference and test it at each tap instead of holding the
    // component's address.
    platform::Ref<KVChargeGift> self(gift);
    auto& get = ui::button(root, "GetButton", "", [self] {
        if (auto* g = self.get()) g->chargeGotBtnTapped();
    });
    get.gameObject().transform.anchoredPosition = {0, -500};
    gift.GetBtn = &get.gameObject();
    gift.GetText = ui::text(get.gameObject(), "GetText", "", 36);
    auto& close = ui::button(root, "CloseButton", "X", [self] {
        if (auto* g = self.get()) g->closeBtnTapped();
    }, {110, 110});
    close.gameObject().transform.anchoredPosition = {440, 600};
    ui::Node card = ui::node(root, "KnightCard");
    gift.rareHeroInfoPanel = card.add<KVHeroInfo>();
    card.active(false);
    ui::Node anim = ui::panel(root, "GetKnightAnim", {600, 600});
    anim.active(false);
    gift.getKnightAnim = anim.object();
    root.active(false);

    auto& open = ui::button(canvas, "ChargeGiftButton", "", [self] {
        if (auto* g = self.get()) g->chargeGiftBtnTapped();
    }, {180, 180});
    ui::Node o(open.gameObject());
    o.anchor(0, 1).at(120, -900);
    o.object().getComponent<platform::Image>()->sprite = "Sprites/Home/charge_gift";
    gift.ChargeGiftBtn = o.object();
    return gift;
}
