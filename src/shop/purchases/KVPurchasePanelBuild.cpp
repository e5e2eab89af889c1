// The purchase panel as the top bar opens it, with the store component beside it on an
// object that is always active, so purchases left open by an earlier run arrive at start.
// Tab 1 holds the packs and gifts, tab 2 the daily advert rewards, tab 3 the exchanges,
// each list in a view of its own that scrolls; tabs 2 and 3 lie over tab 1 and take its
// taps while shown.
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/placed.h"
#include "platform/ui/scroll_rect.h"
#include "shell/game/ZNGameManager.h"
#include "shop/purchases/KVPurchasePanel.h"
#include "shop/adverts/KVSingleAds.h"
#include "shop/purchases/KVSinglePurchase.h"
#include "shop/purchases/Purchaser.h"

namespace ui = platform::ui;
using ui::Node;

namespace {

using Op = void (KVPurchasePanel::*)();
// One button of tab 1's grid. The suffix only chooses which price the button shows, while buy
// decides what is bought, so the two must name the same product.
struct PackButton {
    const char* name;
    const char* term;
    Op buy;
    int pack;            // index among the doubling packs, -1 for the others
    const char* suffix;  // the product whose store price the button shows
};
// Row order is the order in the grid. The pack numbers match the delivery side: Gem98Button has 3,
// as buyGem98Success calls deliverPack(3). packCell is not given the number, so a cell's place in
// singlePurchaseItems equals it only because the rows 0 to 5 come in ascending order.
constexpr PackButton kButtons[] = {
    {"Gem50Button", "Gem50", &KVPurchasePanel::buyGem50, 0, "gem50"},
    {"Gem300Button", "Gem300", &KVPurchasePanel::buyGem300, 1, "gem300"},
    {"Gem68Button", "Gem68", &KVPurchasePanel::buyGem68, 2, "gem68"},
    {"Gem98Button", "Gem98", &KVPurchasePanel::buyGem98, 3, "gem98"},
    {"Gem328Button", "Gem328", &KVPurchasePanel::buyGem328, 4, "gem328"},
    {"Gem648Button", "Gem648", &KVPurchasePanel::buyGem648, 5, "gem648"},
    {"Gem800Button", "Gem800", &KVPurchasePanel::buyGem800, -1, "gem800"},
    {"SummonButton", "Summon", &KVPurchasePanel::buySummon, -1, "summon"},
    {"DoubleCoinButton", "DoubleCoin", &KVPurchasePanel::buyDoubleCoin, -1, "doublecoin"},
    {"DailyGiftButton", "DailyPack", &KVPurchasePanel::buyDailyNoviceGift, -1, "giftdaily"},
    {"VIPButton", "MonthCard", &KVPurchasePanel::VIPBtnTapped, -1, "monthcard"},
};

// Turns a member pointer into a tap handler for the panel, which lets the tables and arrays below
// name their operations as plain data.
std::function<void()> tapOn(KVPurchasePanel& panel, Op op) {
    return ui::call(panel, [op](KVPurchasePanel& p) { (p.*op)(); });
}

platform::Object& redDot(platform::Object& on) {
    // Anchored to the upper right corner and moved 10 units inwards. It starts hidden; the caller
    // keeps the returned object to show it later.
    Node dot = Node(on).child("RedDot").size(40, 40).anchor(1, 1).at(-10, -10);
    dot.image("Sprites/Home/red_dot");
    dot.active(false);
    return dot.object();
}

// A gem pack's button, dressed as the pack cell that shows its first or repeat offer.
void packCell(KVPurchasePanel& panel, platform::Object& button) {
    auto& cell = button.addComponent<KVSinglePurchase>();
    cell.bgSps = {"Sprites/Store/pack_first", "Sprites/Store/pack_repeat"};
    // The background is the button's own image, not a new one; the dereference relies on
    // ui::button having put an image there.
    cell.gemBg = *button.getComponent<platform::Image>();
    // The cell's own texts say what the pack holds.
    if (auto* label = button.find("Text")) label->setActive(false);
    cell.titleText = ui::labelAt(button, "Title", 0, 70, 26, 300);
    cell.gemNumText = ui::labelAt(button, "GemNum", 0, 15, 22, 300);
    // The offer runs to three lines: it shrinks to stay between the title and the bonus.
    cell.gemNumText->gameObject().transform.sizeDelta = {300, 60};
    // The box is 60 high around y 15, so it covers -15 to 45, between the title at 70 and the
    // bonus at -40.
    cell.gemNumText->bestFit = true;
    cell.gemNumText->minSize = 14;
    // The label's own size becomes the upper limit, so the fit can only shrink the text, down to
    // 14.
    cell.gemNumText->maxSize = cell.gemNumText->fontSize;
    cell.addNumText = ui::labelAt(button, "AddNum", 0, -40, 22, 300);
    panel.singlePurchaseItems.emplace_back(cell);
}

void buildTabButtons(Node root, KVPurchasePanel& panel) {
    panel.btnSps = {"Sprites/Store/tab", "Sprites/Store/tab_selected"};
    // taps and terms are read with the same index, so a tab's operation and its label must stand
    // at the same place in both.
    const Op taps[] = {&KVPurchasePanel::storeTab1Tapped, &KVPurchasePanel::storeTab2Tapped,
                       &KVPurchasePanel::storeTab3Tapped};
    const char* terms[] = {"StoreTabGoods", "StoreTabAds", "StoreTabExchange"};
    // Left of the close button.
    for (int i = 0; i < 3; ++i) {
        // The centres fall at -370, -50 and 270. With a width of 300 that leaves gaps of 20, and
        // the last tab ends at 420, just short of the close button, which begins at 425.
        auto& b = ui::buttonAt(root, "Tab" + std::to_string(i + 1) + "Button", ZNGameManager::T(terms[i]),
                               -370 + 320.0f * float(i), 840, tapOn(panel, taps[i]), {300, 100});
        panel.btnImgs[size_t(i)] = *b.gameObject().getComponent<platform::Image>();
        // Tabs 2 and 3 carry a badge; tab 1 has none.
        if (i == 1) panel.adsReddot = redDot(b.gameObject());
        if (i == 2) panel.adsReddot2 = redDot(b.gameObject());
    }
}

// Tab 1's list: the pack grid scrolls in its own masked view, as tabs 2 and 3 do, so a
// pack more or a taller cell never runs into the novice gift below.
void buildPacks(Node root, KVPurchasePanel& panel) {
    // At y 230 and 840 high, the view covers -190 to 650. The novice gift below reaches up to -235
    // and the tab buttons begin at 790, so a change of height has to respect both.
    Node view = ui::node(root, "PackList").size(1040, 840).at(0, 230);
    view.add<platform::RectMask>();
    auto& scroll = view.add<platform::ScrollRect>();
    // Three cells fit across the view: 3 x 320 plus 2 x 20 is 1000 of 1040. Eleven buttons then
    // fill four rows, 4 x 190 plus 3 x 16 or 808 high, which still fits in 840; a fifth row would
    // need scrolling.
    auto& grid = ui::grid(view.object(), "Packs", {320, 190}, {20, 16}, {0, 0});
    // Hung from the top edge with its pivot there, the grid grows downwards when the fitter below
    // changes its height, and the first row stays in place.
    Node(grid.gameObject()).anchors({0, 1}, {1, 1}).pivot(0.5f, 1);
    grid.gameObject().addComponent<platform::ContentSizeFitter>().verticalFit =
        platform::ContentSizeFitter::Fit::PreferredSize;
    scroll.content = platform::Ref<platform::Object>(grid.gameObject());
    scroll.horizontal = false;
    // Place 0 belongs to tab 1; tabList fills 1 and 2.
    panel.scrollRects[0] = scroll;
    for (const auto& b : kButtons) {
        auto& button = ui::button(grid.gameObject(), b.name, ZNGameManager::T(b.term), tapOn(panel, b.buy));
        if (b.pack >= 0) packCell(panel, button.gameObject());
        // The label and its suffix are added as a pair, so the same index in texts and
        // priceTextIds means the same product: index 2 is Gem68Button and gem68. Adding to one
        // list alone would shift the prices of all later buttons.
        panel.texts.emplace_back(ui::labelAt(button.gameObject(), "Price", 0, -75, 22, 300));
        panel.priceTextIds.emplace_back(b.suffix);
        // Compared as a string_view because == on two char pointers would compare addresses, not
        // text.
        if (std::string_view(b.name) == "DailyGiftButton") {
            panel.dailyGiftBtn = button;
            panel.dailyGiftSps = {"Sprites/Store/daily_gift", "Sprites/Store/daily_gift_bought"};
            panel.dailyGiftImg = *button.gameObject().getComponent<platform::Image>();
            // The button's name moves up to make room for the contents, whose box of 90 around -5
            // covers -50 to 40, above the price at -75.
            if (auto* label = button.gameObject().find("Text")) label->transform.anchoredPosition = {0, 70};
            panel.dailyGiftText = ui::labelAt(button.gameObject(), "Contents", 0, -5, 22, 300);
            panel.dailyGiftText->gameObject().transform.sizeDelta = {300, 90};
            panel.dailyGiftText->bestFit = true;
            panel.dailyGiftText->minSize = 14;
            panel.dailyGiftText->maxSize = panel.dailyGiftText->fontSize;
        }
    }
}

// The novice gift on offer, with its countdown; hidden while none is offered.
void buildNoviceGift(Node root, KVPurchasePanel& panel) {
    Node gift = ui::panel(root, "NoviceGift", {520, 330});
    // The gift takes the left half, from x -530 to -10; buildPanelFoot puts the month card and
    // summon texts in the right half.
    gift.at(-270, -400);
    panel.noviceGift = gift.object();
    panel.noviceGiftSps = {"Sprites/Store/novice_gift1", "Sprites/Store/novice_gift2", "Sprites/Store/novice_gift3"};
    Node picture = gift.child("Picture").size(150, 150).at(-170, 40);
    panel.noviceGiftImg = picture.image(panel.noviceGiftSps[0]);
    ui::labelAt(gift, "Title", 60, 130, 30, 360).text = ZNGameManager::T("NOVICE_GIFT_TITLE");
    panel.noviceContentText = ui::labelAt(gift, "Contents", 60, 25, 24, 360);
    panel.noviceContentText->gameObject().transform.sizeDelta = {360, 120};
    panel.noviceContentText->bestFit = true;
    panel.noviceContentText->minSize = 14;
    panel.noviceContentText->maxSize = panel.noviceContentText->fontSize;
    panel.cdTimeText = ui::labelAt(gift, "CountDown", -170, -70, 26, 180);
    // The gift type is read when the button is tapped, not when it is built, so one button serves
    // all three gifts. It goes through the numbered methods because they set the coin amount along
    // with the type; any other type buys gift 1.
    auto& buy = ui::buttonAt(gift, "BuyButton", "", 120, -110, ui::call(panel, [](KVPurchasePanel& p) {
                                 if (p.giftType == KVPurchasePanel::GiftType::NovinceGiftType2) p.buyNoviceGift2();
                                 else if (p.giftType == KVPurchasePanel::GiftType::NovinceGiftType3) p.buyNoviceGift3();
                                 else p.buyNoviceGift1();
                             }), {220, 90});
    panel.novicePriceText = ui::labelAt(buy.gameObject(), "Text", 0, 0, 30, 200);
    gift.active(false);
}

// A row of an advert reward: its label, the watch button while it can be taken, the
// done label once it has been, and its badge.
struct RewardRow {
    // The pointers serve only during building: the callers copy the ones they need into the
    // panel's refs at once.
    platform::Object *watch, *done, *dot;
    platform::Text* amount;
};
RewardRow rewardRow(platform::Object& list, const std::string& name, const char* term, std::function<void()> tap) {
    Node row = ui::node(list, name).size(1000, 160);
    row.image("Sprites/Store/row");
    auto& amount = ui::labelAt(row, "Label", -220, 0, 30, 520);
    amount.text = ZNGameManager::T(term);
    auto& watch = ui::buttonAt(row, "WatchButton", ZNGameManager::T("WatchAds"), 330, 0, std::move(tap), {260, 100});
    // The done label stands exactly where the watch button does, so only one of the two should be
    // shown at a time. The row begins with the button.
    auto& done = ui::labelAt(row, "Done", 330, 0, 28, 260);
    done.text = ZNGameManager::T("C5_Got");
    done.gameObject().setActive(false);
    // The badge hangs on the row, not on the watch button, so hiding the button does not hide it.
    return {&watch.gameObject(), &done.gameObject(), &redDot(row.object()), &amount};
}

// The contents of tab 2 or 3 over tab 1: a scrolling list, returned.
platform::Object& tabList(Node root, KVPurchasePanel& panel, int tab) {
    // The tab number counts from 0 while the name counts from 1: tab 1 becomes Tab2Panel and fills
    // scrollRects[1].
    Node contents = ui::panel(root, "Tab" + std::to_string(tab + 1) + "Panel", {1060, 1260});
    contents.at(0, 70);
    (tab == 1 ? panel.storeTab2Panel : panel.storeTab3Panel) = contents.object();
    auto& scroll = ui::scrollList(contents, "List", {1040, 1220});
    panel.scrollRects[size_t(tab)] = scroll;
    // Rows belong in the scrolled content; added to the panel itself they would not move with the
    // list.
    return *scroll.content;
}

void buildAdvertTab(Node root, KVPurchasePanel& panel) {
    platform::Object& list = tabList(root, panel, 1);
    auto gem = rewardRow(list, "DailyGem", "DailyAdsGem", tapOn(panel, &KVPurchasePanel::getDailyReward));
    panel.rewardText1 = gem.watch, panel.rewardText2 = gem.done, panel.rewardReddot = gem.dot;
    auto gold = rewardRow(list, "DailyGold", "DailyAdsGold", tapOn(panel, &KVPurchasePanel::getDailyGoldReward));
    panel.rewardGold1 = gold.watch, panel.rewardGold2 = gold.done, panel.rewardReddot2 = gold.dot;
    // RewardRow does not carry the row object, so the row is reached as the parent of its label.
    panel.AdsGoldNum = ui::labelAt(*gold.amount->gameObject().parent(), "Amount", 40, -50, 26, 300);
    Node free = ui::node(list, "FreeAds").size(1000, 160);
    ui::labelAt(free, "Label", -220, 0, 30, 520).text = ZNGameManager::T("FreeAdsGems");
    ui::buttonAt(free, "WatchButton", ZNGameManager::T("WatchAds"), 330, 0,
                 tapOn(panel, &KVPurchasePanel::freeAdsBtnTapped), {260, 100});
    // This is the whole row despite the field's name, so switching it off takes the label along
    // with the button.
    panel.adsBtn = free.object();
    // The advert tiers exist in this one channel only, and singleAds stays empty in the others. A
    // row meant for every channel has to be added above this return.
    if (ZNGameManager::Instance().channelType != ZNConstants::ChannelType::ADSONLY) return;
    for (int i = 0; i < 4; ++i) {
        Node tier = ui::node(list, "AdsTier" + std::to_string(i)).size(1000, 160);
        auto& cell = tier.add<KVSingleAds>();
        // The index tells the four cells apart, 0 to 3. Their buttons call the cell's own
        // btnTapped, not an operation of the panel.
        cell.index = i;
        cell.sprites = {"Sprites/Store/tab", "Sprites/Store/tab_selected"};
        cell.adsTimesText = ui::labelAt(tier, "Times", -300, 0, 30, 300);
        auto& watch = ui::buttonAt(tier, "WatchButton", "", 330, 0, ui::call(cell, [](KVSingleAds& c) { c.btnTapped(); }),
                                   {260, 100});
        cell.watchAdsBtn = watch;
        cell.btnImg = *watch.gameObject().getComponent<platform::Image>();
        cell.stateText = ui::labelAt(watch.gameObject(), "Text", 0, 0, 28, 240);
        panel.singleAds.emplace_back(cell);
    }
}

void buildExchangeTab(Node root, KVPurchasePanel& panel) {
    platform::Object& list = tabList(root, panel, 2);
    auto medal = rewardRow(list, "AdsMedal", "AdsMedal", tapOn(panel, &KVPurchasePanel::exchangeForAdsMedal));
    panel.rewardHeroSummon1 = medal.watch, panel.rewardHeroSummon2 = medal.done, panel.rewardReddot3 = medal.dot;
    // The cool-down text shares the watch button's place but is a child of the row, so it can show
    // while the button is hidden.
    panel.rewardHeroSummonTimeText = ui::labelAt(*medal.watch->parent(), "CoolDown", 330, 0, 30, 260);
    struct Exchange {
        const char* name;
        const char* label;
        Op tap;
        // Points at the panel's reference that is to receive the amount label; null for the medal
        // rows, whose amount is fixed text.
        platform::Ref<platform::Text>* amount;
    };
    // In the coin rows the number is the gems paid: Coin10 calls exchangeForCoin(10, ...). In the
    // medal rows the name counts medals and the label gives the price: Medal10 shows x480, as
    // exchangeForMedal(480, 10) takes. These labels are plain text, so a price changed in the
    // header must be changed here too.
    const Exchange rows[] = {
        {"Coin10", "<color=#FFFFFF>②</color> x10", &KVPurchasePanel::exchangeFor1000Coin, &panel.gem10ChangeCoinNum},
        {"Coin100", "<color=#FFFFFF>②</color> x100", &KVPurchasePanel::exchangeFor10000Coin, &panel.gem100ChangeCoinNum},
        {"Coin1000", "<color=#FFFFFF>②</color> x1000", &KVPurchasePanel::exchangeFor100000Coin, &panel.gem1000ChangeCoinNum},
        {"Medal1", "<color=#FFFFFF>②</color> x50", &KVPurchasePanel::exchangeFor1Medal, nullptr},
        {"Medal10", "<color=#FFFFFF>②</color> x480", &KVPurchasePanel::exchangeFor10Medal, nullptr},
        {"Medal100", "<color=#FFFFFF>②</color> x4500", &KVPurchasePanel::exchangeFor100Medal, nullptr},
    };
    // Read with i - 3, which works because the medal rows are the last three: Medal10 is row 4 and
    // takes medalCounts[1], "10".
    const char* medalCounts[] = {"1", "10", "100"};
    for (int i = 0; i < 6; ++i) {
        const Exchange& e = rows[i];
        Node row = ui::node(list, e.name).size(1000, 140);
        row.image("Sprites/Store/row");
        auto& what = ui::labelAt(row, "Amount", -220, 0, 30, 520);
        if (e.amount) *e.amount = what;
        else what.text = ZNGameManager::T("Medals") + " x" + medalCounts[i - 3];
        ui::buttonAt(row, "ExchangeButton", e.label, 330, 0, tapOn(panel, e.tap), {260, 100});
    }
}

// The choice of career for a paid new-class pack whose choice was lost; over the town,
// since the pack may arrive while the store is closed.
void buildCareerChoice(platform::Object& canvas, KVPurchasePanel& panel) {
    using Career = ZNConstants::CareerType;
    Node choice = ui::panel(canvas, "NewClassChoice", {900, 760});
    ui::labelAt(choice, "Title", 0, 280, 36, 800).text = ZNGameManager::T("NewClassChoose");
    struct Option {
        const char* name;
        Career career;
    };
    // Each name is both the button's object name and the term for its text. These are the four
    // careers careerFor accepts, so any choice made here lets the delivery go on.
    const Option options[] = {{"Assassin", Career::Assassin}, {"Pugilist", Career::Pugilist},
                              {"Dancer", Career::Dancer}, {"Tamer", Career::Tamer}};
    for (int i = 0; i < 4; ++i) {
        // Copied so that the handler holds the value itself; the options array is gone by the time
        // a button is tapped.
        const Career career = options[i].career;
        // Odd places go right and the first two go up: Assassin lands at (-200, 80) and Tamer,
        // place 3, at (200, -160).
        ui::buttonAt(choice, options[i].name, ZNGameManager::T(options[i].name), i % 2 ? 200 : -200,
                     i < 2 ? 80 : -160, ui::call(panel, [career](KVPurchasePanel& p) { p.newClassCareerChosen(career); }),
                     {340, 120});
    }
    choice.active(false);
    panel.careerChoice = choice.object();
}

void buildPanelFoot(Node root, KVPurchasePanel& panel) {
    auto& vip = ui::labelAt(root, "VipText", 270, -330, 30, 500);
    panel.vipText = vip;
    auto& summons = ui::labelAt(root, "SummonTimesText", 270, -400, 30, 500);
    panel.summonTimesText = summons;
    auto& tickets = ui::text(root, "TicketText", "", 30, platform::TextAnchor::MiddleCenter, platform::Color::white(),
                             {900, 110});
    // With 900 width around -60 the text ends at x 390, clear of the info button, which begins at
    // 415.
    tickets.gameObject().transform.anchoredPosition = {-60, -820};
    panel.ticketContentText = tickets;
    ui::buttonAt(root, "TicketInfoButton", "?", 460, -820, tapOn(panel, &KVPurchasePanel::createTicketInfoPopout),
                 {90, 90});
    ui::buttonAt(root, "CloseButton", "X", 480, 880, tapOn(panel, &KVPurchasePanel::closeBtnTapped), {110, 110});
}

}  // namespace

KVPurchasePanel& KVPurchasePanel::build(platform::Object& canvas) {
    // The store object is a child of the canvas, not of the panel, because the panel is switched
    // off at the end of this method and would take a child with it.
    Node store = ui::node(canvas, "Store");
    auto& purchaser = store.add<Purchaser>();

    Node root = ui::panel(canvas, "InPurchaseStore", {1100, 1900});
    auto& panel = root.add<KVPurchasePanel>();
    // The two components sit on different objects, so each is given the other here; startBuy
    // reaches the store through this reference.
    panel.purchaser = purchaser;
    purchaser.ownPanel = panel;
    ZNGameManager::Instance().inPurchaseStorePanelGP = panel;

    // Later children lie over earlier ones, so the order matters: tabs 2 and 3 come after the
    // packs, the gift and the foot they have to cover, and the loading cover comes after them all.
    buildTabButtons(root, panel);
    buildPacks(root, panel);
    buildNoviceGift(root, panel);
    buildPanelFoot(root, panel);
    buildAdvertTab(root, panel);
    buildExchangeTab(root, panel);
    // Both are hidden once filled, which leaves tab 1 in view when the panel is first shown.
    panel.storeTab2Panel->setActive(false);
    panel.storeTab3Panel->setActive(false);
    panel.registerAdvertRewards();

    // The cover over everything while a purchase is in flight: it takes the taps.
    Node cover = ui::panel(root, "LoadingPanel", {1100, 1900}, platform::Color::rgba8(0, 0, 0, 160));
    ui::text(cover, "Text", ZNGameManager::T("Loading"), 40);
    cover.active(false);
    panel.loadingPanel = cover.object();
    // Built on the canvas, so it can be shown while the panel is closed.
    buildCareerChoice(canvas, panel);

    root.active(false);
    return panel;
}
