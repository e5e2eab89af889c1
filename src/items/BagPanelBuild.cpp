// The bag's layout. Names are fixed: tests and later parts reach them under the canvas
// ("BagPanel/Tabs/ArmorTab", "BagPanel/Cards/Content/Row3/Unlock", "BagItemDetail/SellOne").
#include "battle/effects/YWEffectManager.h"
#include "items/ItemPanelsBuild.h"
#include "items/KVBagItemDetail.h"
#include "items/KVBagPanel.h"
#include "knights/roster/KVHeroInfo.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/placed.h"
#include "platform/ui/scroll_rect.h"
#include "rules/ZNStatComponents.h"
#include "shell/badges/KVEquipUpTimes.h"
#include "shell/pages/KVPageController.h"
#include "shell/pages/KVSingleBagGroup.h"
#include "shell/pages/KVSingleBagItem.h"
#include "shell/game/ZNGameManager.h"

#include <string>

namespace ui = platform::ui;
using platform::Color;
using ui::Node;

namespace {
using ui::call;

// Side of a square card; columns are 250 apart, which leaves 20 between neighbours.
constexpr float kCard = 230;
} // namespace

// Used for the bag's cards and for the detail panel. The picture and label are assigned before
// initequipUpNum(0), so they are in place when the count is first set.
KVEquipUpTimes& upTimesBadge(Node parent, float x, float y) {
    Node badge = ui::node(parent, "UpTimes").size(80, 40).at(x, y);
    auto& u = badge.add<KVEquipUpTimes>();
    Node img = badge.child("Mark").size(80, 40);
    img.image("Sprites/Frame/equipFrame5");
    u.equipUpImg = img.object();
    u.equipUpNumText = ui::labelAt(img, "Text", 0, 0, 24, 80);
    u.initequipUpNum(0);
    return u;
}

namespace {

// i counts over the whole page, not within the row. Card 6 is named "Card6" and falls in column 6
// % 4 = 2, so its x is -375 + 2 * 250 = 125.
KVSingleBagItem& buildCard(Node row, int i) {
    Node holder = ui::node(row, "Card" + std::to_string(i)).size(kCard, kCard).at(-375 + float(i % 4) * 250, 0);
    auto& card = holder.add<KVSingleBagItem>();
    card.bgImg = holder.image("Sprites/Frame/bagItemBgEmpty");
    // The button covers the whole card, and the picture, level, badge and count are made under it.
    // Hiding card.button therefore hides them too, while the background on the holder stays.
    auto& tap = ui::buttonAt(holder, "Button", "", 0, 0, call(card, [](KVSingleBagItem& c) { c.BtnTapped(); }),
                       {kCard, kCard});
    Node b(tap.gameObject());
    card.button = tap.gameObject();
    card.itemImg = b.child("Picture").size(160, 160).at(0, 10).image("Sprites/empty");
    card.levelText = ui::labelAt(b, "Level", -50, 90, 24, 120);
    card.itemUpTimes = upTimesBadge(b, 70, 90);
    Node count = b.child("Count").size(120, 40).at(60, -90);
    card.numText = ui::labelAt(count, "Text", 0, 0, 26, 120);
    // Made beside the main button, under the holder, so it can be switched separately; it starts
    // hidden.
    auto& badge = ui::buttonAt(holder, "QuickSell", "", 0, -60,
                         call(card, [](KVSingleBagItem& c) { c.quickSellBtnTapped(); }), {200, 60});
    card.quickSellPanel = badge.gameObject();
    card.quickSellPriceText = ui::labelAt(Node(badge.gameObject()), "Price", 0, 0, 26, 190);
    badge.gameObject().setActive(false);
    return card;
}

// Row r holds cards 4r to 4r + 3, so row 3 adds 12 to 15. Cards are appended to page.items, so a
// card's place there equals its number only when rows are built in rising order from 0.
KVSingleBagGroup& buildRow(Node content, int r, KVPageController& page) {
    Node row = ui::node(content, "Row" + std::to_string(r)).size(1000, 240);
    auto& group = row.add<KVSingleBagGroup>();
    group.bgImage = row.child("Back").stretch().object();
    for (int i = 0; i < 4; ++i) {
        auto& card = buildCard(row, r * 4 + i);
        page.items.emplace_back(card);
        // A card without a background image is skipped, so places in bgImages match the row's
        // columns only while each card has one.
        if (auto* bg = card.bgImg.get()) group.bgImages.emplace_back(*bg);
    }
    // Spans the full row and carries the currency picture and the price as children, so switching
    // unlockOffer shows or hides the whole offer.
    auto& unlock = ui::buttonAt(row, "Unlock", "", 0, 0, call(group, [](KVSingleBagGroup& g) { g.unlockBtnTapped(); }),
                          {1000, 240});
    Node u(unlock.gameObject());
    group.unlockOffer = unlock.gameObject();
    group.priceImage = u.child("Currency").size(70, 70).at(-90, 0).image("Sprites/Currency/gold");
    group.priceText = ui::labelAt(u, "Price", 40, 0, 40, 260);
    // Order matters to code that picks by index: 0 is gem, 1 is gold. The picture itself starts as
    // gold.
    group.priceImages = {"Sprites/Currency/gem", "Sprites/Currency/gold"};
    unlock.gameObject().setActive(false);
    return group;
}
} // namespace

namespace {
// One tab: the node's fixed name, the key for its label and the panel method that a tap calls.
struct Tab {
    const char* name;
    const char* term;
    void (KVBagPanel::*tap)();
};
// The second text is a key passed to ZNGameManager::T, not the label itself, so changing its
// spelling changes which entry is looked up. The order here sets both the position on screen and
// the index in typeBtns.
constexpr Tab kTabs[] = {{"HandheldTab", "Weapon", &KVBagPanel::handheldTypeBtnTapped},
                         {"ArmorTab", "Amor", &KVBagPanel::armorTypeBtnTapped},
                         {"StoneTab", "Ring", &KVBagPanel::stoneTypeBtnTapped},
                         {"PropTab", "Item", &KVBagPanel::propTypeBtnTapped},
                         {"MaterialTab", "Material", &KVBagPanel::materialTypeBtnTapped},
                         {"KeyTab", "Keys", &KVBagPanel::keyTypeBtnTapped}};

// Builds the panel with its fields wired and leaves it hidden. The result is returned because the
// detail panel needs a reference to it.
KVBagPanel& buildBag(Node canvas) {
    Node panel = ui::panel(canvas, "BagPanel", {1160, 2000});
    auto& bag = panel.add<KVBagPanel>();
    bag.typeBtnBgSps = YWEffectManager::Instance().typeBtnBgSps;
    ui::labelAt(panel, "Title", 0, 930, 48).text = ZNGameManager::T("Bag");
    Node tabs = ui::node(panel, "Tabs").size(1140, 110).at(0, 810);
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        const Tab& t = kTabs[i];
        // Six tabs 190 apart, centred on 0: the first is at -475, the third at -95, the last at
        // 475. The member pointer is copied into the callback, so one lambda serves them all and
        // each button still calls its own method.
        auto& b = ui::buttonAt(tabs, t.name, ZNGameManager::T(t.term), -475 + float(i) * 190, 0,
                         call(bag, [op = t.tap](KVBagPanel& p) { (p.*op)(); }), {180, 100});
        bag.typeBtns.emplace_back(b);
        // Skipped for a button without an image, so the indices of typeBtnImages and typeBtns
        // agree only while each tab button has one.
        if (auto* img = b.gameObject().getComponent<platform::Image>()) bag.typeBtnImages.emplace_back(*img);
    }
    bag.numText = ui::labelAt(panel, "Capacity", -380, 700, 34, 380);
    auto& sell = ui::buttonAt(panel, "QuickSellButton", ZNGameManager::T("QuickSell"), 150, 700,
                        call(bag, [](KVBagPanel& p) { p.quickSellBtnTapped(); }), {240, 90});
    // A child of the sell button, so it moves and hides with it; the panel can still switch it
    // alone through quickSellSign.
    Node sign = Node(sell.gameObject()).child("On").size(40, 40).at(100, 30);
    sign.image("Sprites/Currency/gold");
    bag.quickSellSign = sign.object();
    sign.active(false);
    ui::buttonAt(panel, "ForgeButton", ZNGameManager::T("Forge"), 420, 700,
           call(bag, [](KVBagPanel& p) { p.gotoForgeBtnTapped(); }), {240, 90});
    ui::buttonAt(panel, "CloseButton", "X", 520, 930, call(bag, [](KVBagPanel& p) { p.closeBtnTapped(); }), {100, 100});

    // The bag and the page controller are both given this one list, so they act on the same scroll
    // position.
    auto& cards = ui::scrollList(panel, "Cards", {1040, 1560}, true, 10);
    Node(cards.gameObject()).at(0, -120);
    bag.scrollRect = cards;
    auto& page = Node(cards.gameObject()).add<KVPageController>();
    bag.pageController = page;
    page.scrollRect = cards;
    // Relies on scrollList having made a child named "Content", since the result of find is
    // dereferenced at once.
    Node content(*cards.gameObject().find("Content"));
    // 108 / 4 gives 27 rows, so cards 0 to 107 are all made here, in rising order as buildRow
    // needs.
    for (int r = 0; r < ZNConstants::materialTypeNum / 4; ++r) buildRow(content, r, page);

    // Placed on the panel and not in the list's content, so it does not scroll with the cards.
    Node empty = panel.child("EmptyHint").size(900, 100).at(0, 300);
    ui::labelAt(empty, "Text", 0, 0, 36, 880).text = ZNGameManager::T("BagEmptyHint");
    bag.emptyEquipPanel = empty.object();
    empty.active(false);
    panel.active(false);
    return bag;
}

// For lines that use the panel's width: 860 of 1000 leaves 70 on each side when centred.
platform::Text& detailLabel(Node parent, const std::string& name, float x, float y, float size = 32) {
    return ui::labelAt(parent, name, x, y, size, 860);
}

// Adds two overlays to the detail panel, the hero's card and the summon picture, and hands both to
// d. They start hidden.
void buildRareHeroCard(Node panel, KVBagItemDetail& d) {
    Node card = ui::panel(panel, "RareHeroInfo", {1000, 900}, Color::rgba8(30, 34, 52, 250));
    // No field here keeps the ZNHero, so code that needs it has to find it under the "Stats"
    // child.
    card.child("Stats").add<ZNHero>();
    auto& info = card.add<KVHeroInfo>();
    info.heroName = ui::labelAt(card, "Name", 0, 350, 44);
    info.heroHp = ui::labelAt(card, "Hp", -200, 100);
    info.heroAtk = ui::labelAt(card, "Atk", 200, 100);
    info.heroMp = ui::labelAt(card, "Mp", -200, 0);
    info.heroMgDamage = ui::labelAt(card, "MgDamage", 200, 0);
    info.fightForce = ui::labelAt(card, "FightForce", 0, -100);
    // Holds a reference that is tested at the tap, so a tap with an empty reference does nothing.
    ui::buttonAt(card, "CloseButton", "X", 440, 390, [obj = platform::Ref<platform::Object>(card.object())] {
        if (auto* o = obj.get()) o->setActive(false);
    }, {100, 100});
    d.rareHeroInfoPanel = card.object();
    card.active(false);
    // A child of the panel and not of the card, so it can be shown while the card is hidden.
    Node anim = ui::panel(panel, "SummonAnim", {600, 600}, Color::rgba8(255, 223, 44, 120));
    d.getKnightAnim = anim.object();
    anim.active(false);
}

// Needs a finished bag because the detail keeps a reference to it.
KVBagItemDetail& buildDetail(Node canvas, KVBagPanel& bag) {
    Node panel = ui::panel(canvas, "BagItemDetail", {1000, 1500});
    auto& d = panel.add<KVBagItemDetail>();
    d.bagPanel = bag;
    d.equipFrameSps = YWEffectManager::Instance().equipFrameSps;
    // Frame and picture share one centre; 240 against 200 leaves a rim of 20 on each side.
    d.frameImg = panel.child("Frame").size(240, 240).at(-300, 520).image("Sprites/Frame/equipFrame1");
    d.itemImg = panel.child("Picture").size(200, 200).at(-300, 520).image("Sprites/empty");
    d.itemName = ui::labelAt(panel, "Name", 150, 600, 40, 560);
    d.itemType = ui::labelAt(panel, "Kind", 150, 530, 32, 560);
    d.levelText = ui::labelAt(panel, "Level", 150, 460, 32, 560);
    d.itemUpTimes = upTimesBadge(panel, -200, 420);
    // Groups the four values under one node, so switching statusPanel shows or hides them
    // together.
    Node stats = panel.child("Stats").size(900, 220).at(0, 270);
    d.statusPanel = stats.object();
    d.itemHp = ui::labelAt(stats, "Hp", -220, 60);
    d.itemAtk = ui::labelAt(stats, "Atk", 220, 60);
    d.itemMp = ui::labelAt(stats, "Mp", -220, -40);
    d.itemMgDamage = ui::labelAt(stats, "MgDamage", 220, -40);
    d.itemDes = detailLabel(panel, "Description", 0, 100);
    d.suitCareerText = detailLabel(panel, "SuitCareer", 0, 20, 28);
    Node sub = panel.child("BuffNote").size(860, 50).at(0, -50);
    ui::labelAt(sub, "Text", 0, 0, 26, 860).text = ZNGameManager::T("BuffIncludedHint");
    d.subText = sub.object();
    d.sellOneTitleText = ui::labelAt(panel, "SellOneTitle", -250, -200, 32, 400);
    auto& one = ui::buttonAt(panel, "SellOne", "", -250, -300, call(d, [](KVBagItemDetail& x) { x.sellOneBtnTapped(); }));
    // Despite the field's name this is the whole button; the label with the amount is sellOneText.
    // The button's own caption stays empty, so a new price touches only that label.
    d.sellOnePrice = one.gameObject();
    d.sellOneText = ui::labelAt(Node(one.gameObject()), "Price", 0, 0, 34, 240);
    auto& all = ui::buttonAt(panel, "SellAll", "", 250, -300, call(d, [](KVBagItemDetail& x) { x.sellAllBtnTapped(); }));
    d.sellAllBtn = all.gameObject();
    d.sellAllText = ui::labelAt(Node(all.gameObject()), "Price", 0, 0, 34, 240);
    ui::labelAt(panel, "SellAllTitle", 250, -200, 32, 400).text = ZNGameManager::T("SellAll");
    // Keeps the game object, as summonBtn and resolveBtn do, so each button can be switched
    // separately. All three are left active here.
    d.useBtn = ui::buttonAt(panel, "UseButton", ZNGameManager::T("Use"), 0, -460,
                      call(d, [](KVBagItemDetail& x) { x.useBtnTapped(); }))
                   .gameObject();
    d.summonBtn = ui::buttonAt(panel, "SummonButton", ZNGameManager::T("Summon"), -250, -600,
                         call(d, [](KVBagItemDetail& x) { x.summonBtnTapped(); }))
                      .gameObject();
    d.resolveBtn = ui::buttonAt(panel, "ResolveButton", ZNGameManager::T("Resolve"), 250, -600,
                          call(d, [](KVBagItemDetail& x) { x.resolveBtnTapped(); }))
                       .gameObject();
    ui::buttonAt(panel, "CloseButton", "X", 440, 690, call(d, [](KVBagItemDetail& x) { x.closeBtnTapped(); }), {100, 100});
    buildRareHeroCard(panel, d);
    panel.active(false);
    return d;
}
} // namespace

// Puts the item panels on one canvas. The bag must come before the detail panel, which takes it as
// an argument.
void buildItemPanels(platform::ui::Node canvas) {
    buildEquipSelect(canvas);
    auto& bag = buildBag(canvas);
    buildDetail(canvas, bag);
    buildForgePanel(canvas);
    buildStorePanel(canvas);
}
