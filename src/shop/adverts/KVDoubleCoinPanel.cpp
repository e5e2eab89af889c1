/*
 * Runs a timed double-coin buff from one stored start time: the seconds left are worked out from
 * that moment, the edition's period and the current time. A purchase or a rewarded advert ends in
 * startBuff, which writes the new start and has the panel redraw itself. The redraw chooses
 * between an offer with a price and a running countdown, and remainT carries that choice to the
 * per-frame update, where a negative value means idle. When the countdown runs out, the redraw
 * reads the stored start afresh.
 */
#include "shop/adverts/KVDoubleCoinPanel.h"

#include "battle/adverts/KVAdsController.h"
#include "foundations/DateTime.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/placed.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shop/offers/KVShopEvents.h"
#include "shop/purchases/Purchaser.h"
#include "town/scene/ZNHomeScene.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kDoubleCoinPanelPopoutOrder = 901;
constexpr int kDuration = 86400, kDurationAdsOnly = 600;

ZNConstants::ChannelType edition() { return ZNGameManager::Instance().channelType; }
}  // namespace

int KVDoubleCoinPanel::durationOfEdition() {
    return edition() == ZNConstants::ChannelType::ADSONLY ? kDurationAdsOnly : kDuration;
}

// The buff counts only while the ratio is 2 and the stored start can be read. The result turns
// negative once the period is over and exceeds one period after an extension, so callers compare
// it with 0 by order, not by equality. With a 600-second period and a start 450 seconds ago it
// gives 150.
double KVDoubleCoinPanel::secondsLeft() {
    auto& dm = ZNDataManager::Instance();
    if (dm.getDoubleCoinRatio() != 2) return 0;
    auto start = DateTime::parseMoment(dm.settingData->doubleCoinStartTime());
    if (!start) return 0;
    return durationOfEdition() - (ZNDataManager::getMyCurrTime() - *start).totalSeconds();
}

void KVDoubleCoinPanel::startBuff(KVDoubleCoinPanel* panel) {
    auto& s = *ZNDataManager::Instance().settingData;
    const DateTime now = ZNDataManager::getMyCurrTime();
    // The stored start is the end less one period: moving it to the running buff's end
    // makes the new end that end plus a whole period.
    const double left = secondsLeft();
    // With 3600 seconds left of an 86400-second buff, the start is stored an hour ahead of now,
    // and the time left then works out to 86400 + 3600 = 90000. The time left has to be read
    // before the setter below replaces the old start.
    const DateTime start = left > 0 ? now.addSeconds(left) : now;
    YWPopoutController::CreatePopoutMessage(KVShopEvents::filled("PurchaseSuccess", "20"), kDoubleCoinPanelPopoutOrder);
    s.set_doubleCoinStartTime(start.momentText());
    s.set_doubleCoinState(1);
    // Without a panel the buff is still stored; a panel built later picks it up in its first
    // initDoubleCoinPanel.
    if (panel) panel->initDoubleCoinPanel();
}

std::string KVDoubleCoinPanel::countdownText(int t) { return ZNHomeScene::countdownText(t); }

void KVDoubleCoinPanel::Start() {
    if (edition() == ZNConstants::ChannelType::ADSONLY) {
        duration = kDurationAdsOnly;
        // The advert-only edition earns the buff by an advert; this panel takes its reward.
        platform::Ref<KVDoubleCoinPanel> self(this);
        KVAdsController::Instance().setRewardOwner(ZNConstants::AdsRewardType::COIN500, *this, [self] {
            if (auto* p = self.get()) p->adsDoubleCoinSuccess();
        });
    }
    if (auto* t = cdBtnText.get()) t->text.clear();
    // build leaves the town button inactive; this delayed call decides whether it shows.
    invoke([this] { initDoubleCoinPanel(); }, 2.0f);
}

void KVDoubleCoinPanel::initDoubleCoinPanel() {
    auto& dm = ZNDataManager::Instance();
    const auto ed = edition();
    const bool always = ed == ZNConstants::ChannelType::TORVEN || ed == ZNConstants::ChannelType::TAPTAP ||
                        ed == ZNConstants::ChannelType::OFFICIAL;
    // The three editions in always show the button from the start; the others need a pass level of
    // 15 or a dimension above 0.
    if (auto* b = doubleCoinBtn.get()) b->setActive(always || dm.GetMaxPassLevel() >= 15 || dm.GetDimension() > 0);
    const double left = secondsLeft();
    if (auto* t = cdBtnText.get()) t->text.clear();
    if (auto* t = cdBtnText2.get()) t->text.clear();
    if (left <= 0) {
        if (auto* b = buyBtn.get()) b->interactable = true;
        if (auto* g = grayScale.get()) g->greyscale = false;
        // The translated term is the fallback price: GP replaces it only when the store gives a
        // text, so an empty answer does not blank the button.
        std::string price = ZNGameManager::T("RMBDoubleCoin");
        if (ed == ZNConstants::ChannelType::ADSONLY) price = "观看广告";
        else if (always) price = "3 元";
        else if (ed == ZNConstants::ChannelType::GP) {
            auto store = Purchaser::GetProductPrice(Purchaser::productId("doublecoin"));
            if (!store.empty()) price = store;
        }
        if (auto* t = priceText.get()) t->text = price;
        remainT = -1;
        return;
    }
    if (auto* b = buyBtn.get()) b->interactable = false;
    if (auto* g = grayScale.get()) g->greyscale = true;
    remainT = static_cast<float>(left);
    if (auto* t = priceText.get()) t->text = ed == ZNConstants::ChannelType::ADSONLY ? "已观看" : ZNGameManager::T("Purchased");
}

void KVDoubleCoinPanel::Update() {
    if (remainT < 0) return;
    // Frame time is subtracted without reading the clock again, so the figure can drift from the
    // stored start until initDoubleCoinPanel next runs. If it reaches 0 here while secondsLeft
    // still gives 2, the countdown goes on from 2.
    remainT -= engine().time().deltaTime();
    // The clamp matters after a long frame: 0.5 seconds left and a 2-second frame give -1.5, which
    // is shown as 0.
    const std::string text = countdownText(std::max(0, static_cast<int>(remainT)));
    if (auto* t = cdBtnText.get()) t->text = text;
    if (auto* t = cdBtnText2.get()) t->text = ZNGameManager::T("TimeLeft") + text;
    if (remainT <= 0) initDoubleCoinPanel();
}

void KVDoubleCoinPanel::doubleCoinBtnTapped() {
    if (auto* s = doubleCoinStore.get()) UIEffectManager::Instance().showAnimFadeIn(*s);
    // Reads the stored start again, so the opened store shows the present state and not one left
    // from an earlier redraw.
    initDoubleCoinPanel();
}

void KVDoubleCoinPanel::closeBtnTapped() {
    if (auto* s = doubleCoinStore.get()) UIEffectManager::Instance().hideAnimFadeOut(*s);
}

void KVDoubleCoinPanel::buyDoubleCoinSuccess() { startBuff(this); }

void KVDoubleCoinPanel::watchAdsBtnTapped() { KVAdsController::Instance().watchAdsFor500Coin(); }

void KVDoubleCoinPanel::adsDoubleCoinSuccess() {
    KVShopEvents::pay(6, 2);
    KVShopEvents::event("BuySuccess", "DoubleCoin");
    buyDoubleCoinSuccess();
}

KVDoubleCoinPanel& KVDoubleCoinPanel::build(platform::Object& canvas, std::function<void()> buy) {
    namespace ui = platform::ui;
    auto& coin = ui::node(canvas, "DoubleCoin").add<KVDoubleCoinPanel>();
    ui::Node store = ui::panel(canvas, "DoubleCoinPanel", {900, 900});
    coin.doubleCoinStore = store.object();
    ui::labelAt(store, "Title", 0, 360, 44, 700).text = ZNGameManager::T("DoubleCoin");
    ui::labelAt(store, "Contents", 0, 180, 30, 760).text = ZNGameManager::T("DoubleCoinContents");
    coin.cdBtnText2 = ui::labelAt(store, "CountDown", 0, 20, 32, 600);
    auto& b = ui::buttonAt(store, "BuyButton", "", 0, -220, std::move(buy), {360, 120});
    coin.buyBtn = b;
    coin.grayScale = *b.gameObject().getComponent<platform::Image>();
    coin.priceText = ui::labelAt(b.gameObject(), "Text", 0, 0, 34, 340);
    ui::buttonAt(store, "CloseButton", "X", 390, 390, ui::call(coin, [](KVDoubleCoinPanel& c) { c.closeBtnTapped(); }),
                 {110, 110});
    store.active(false);

    auto& open = ui::button(canvas, "DoubleCoinButton", "",
                            ui::call(coin, [](KVDoubleCoinPanel& c) { c.doubleCoinBtnTapped(); }), {180, 180});
    ui::Node o(open.gameObject());
    o.anchor(0, 1).at(120, -1260);
    o.object().getComponent<platform::Image>()->sprite = "Sprites/Home/double_coin";
    coin.cdBtnText = ui::labelAt(o, "CountDown", 0, -110, 28, 240);
    o.active(false);
    coin.doubleCoinBtn = o.object();
    return coin;
}
