/*
 * Builds the battle's buttons and fills the holders shown between levels with panels. Each builder
 * adds a controller component, creates the widgets, stores them in the controller's fields and
 * gives the buttons callbacks that call back into it. Those callbacks hold the controller by
 * reference, so it has to live as long as its buttons. The holders, the turn engine and the auto
 * battle hint must exist beforehand, because they are read while building. Both entry points are
 * meant for one call per scene: another would add a second set of widgets.
 */
#include "battle/scene/GameSceneLayersBuild.h"

#include "battle/scene/AbilityLayerBuild.h"
#include "battle/adverts/KVAdsController.h"
#include "battle/results/KVBossGameSuccess.h"
#include "battle/results/KVGameRevive.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/results/ZNBonus.h"
#include "battle/scene/ZNGameController.h"
#include "battle/results/ZNGameFail.h"
#include "battle/results/ZNGameSuccess.h"
#include "battle/scene/ZNGameUIController.h"
#include "battle/units/ZNGoldController.h"
#include "battle/scene/ZNRandomEvent.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "shell/pages/KVPageController.h"
#include "shell/pages/KVSingleBagGroup.h"
#include "shell/pages/KVSingleBagItem.h"
#include "shell/game/ZNGameManager.h"

#include <string>

namespace {
using platform::Color;
using platform::Object;
namespace ui = platform::ui;
constexpr const char* kUi = "Sprites/BattleUI/";
constexpr const char* kCoinPicture = "Sprites/Currency/gold";

// Turns a bare picture name into its full path: "hut" becomes "Sprites/BattleUI/hut".
std::string pic(const std::string& name) { return kUi + name; }

// The text starts empty. Callers either write a translated term into it at once or keep the
// pointer so that a controller can fill it later.
platform::Text& label(Object& parent, const std::string& name, float x, float y, float size = 40,
                      platform::Vec2 box = {900, 70}) {
    platform::Text& t = ui::text(parent, name, "", size, platform::TextAnchor::MiddleCenter, Color::white(), box);
    ui::Node(t.gameObject()).at(x, y);
    return t;
}

// An empty term skips the translation and gives a button without words, which is how the picture
// buttons are made; their picture is added afterwards as a child. The position is set after
// creation, so a caller may still anchor the button elsewhere.
template <class Fn> platform::Button& tapButton(Object& parent, const std::string& name, const std::string& term,
                                                float x, float y, Fn fn, platform::Vec2 size = {320, 110}) {
    platform::Button& b = ui::button(parent, name, term.empty() ? "" : ZNGameManager::T(term), fn, size);
    ui::Node(b.gameObject()).at(x, y);
    return b;
}

// A layer's panel: a canvas group for the fades, in the middle of the holder.
ui::Node layerPanel(const platform::Ref<Object>& layer, const std::string& name, platform::Vec2 size) {
    // The shade fills the whole holder and is created before the panel, so the panel is drawn over
    // it.
    ui::node(*layer, "Shade").stretch().image({}, Color::rgba8(0, 0, 0, 150));
    return ui::panel(*layer, name, size);
}

// The drop list: 27 bag rows of four cells in a scroll view.
KVPageController& dropList(Object& parent, platform::Ref<platform::ScrollRect>& scroll) {
    ui::Node holder = ui::node(parent, "DropList").size(900, 420).at(0, -180);
    platform::ScrollRect& view = ui::scrollList(holder.object(), "Scroll", {900, 420});
    // Hands the scroll view back through the caller's reference, while the page controller that is
    // returned sits on the view's content.
    scroll = &view;
    Object& content = *view.content;
    auto& page = content.addComponent<KVPageController>();
    page.scrollRect = &view;
    // The division drops any remainder, so materialTypeNum has to stay a multiple of four for
    // every type to have a cell.
    for (int r = 0; r < ZNConstants::materialTypeNum / 4; ++r) {
        auto& rowList = ui::list(content, "Row" + std::to_string(r), false, 10, {880, 200});
        auto& row = rowList.gameObject().addComponent<KVSingleBagGroup>();
        for (int c = 0; c < 4; ++c) {
            // Cells are numbered across the rows: row 2, column 3 gives 2 * 4 + 3, so "Cell11".
            ui::Node cell = ui::panel(rowList.gameObject(), "Cell" + std::to_string(r * 4 + c), {200, 200});
            // Cells join the page in the order of their numbers, row by row, so an item's index
            // matches the number in its cell's name.
            page.items.emplace_back(cell.add<KVSingleBagItem>());
        }
        (void)row;
    }
    return page;
}

// A button's words stay inside it: a margin at each end, and a long label shrinks to fit.
platform::Button& keepLabelInside(platform::Button& b) {
    // A button with no "Text" child, or whose child carries no text component, comes back
    // unchanged. The same button is returned, so the call can wrap tapButton directly.
    if (platform::Object* t = b.gameObject().find("Text"))
        if (auto* text = t->getComponent<platform::Text>()) {
            ui::Node(*t).stretch({28, 28, 6, 14});
            text->bestFit = true;
            // The size the label already has becomes the upper limit, so fitting can shrink it
            // down to 22 but never enlarge it. Wrapping is off so that a long label shrinks rather
            // than breaking into a second line.
            text->maxSize = text->fontSize;
            text->minSize = 22;
            text->wrap = false;
        }
    return b;
}

// An amount with the coin picture before it, the two centred together whatever the digits.
platform::Text& coinAmount(Object& parent, const std::string& name, const std::string& textName, float x, float y,
                           float size, float width) {
    // The row, icon and gap all scale with the text size: at 48 the row is about 77 high, the coin
    // about 58 wide and the gap about 10.
    ui::Node row = ui::node(parent, name).size(width, size * 1.6f).at(x, y);
    auto& group = row.add<platform::HorizontalLayoutGroup>();
    group.childAlignment = platform::TextAnchor::MiddleCenter;
    group.childControlWidth = true;
    group.spacing = size * 0.2f;
    // This name is part of a path that fillResultPanel looks up, so it can't be changed here
    // alone.
    ui::Node icon = row.child("CoinIcon").size(size * 1.2f, size * 1.2f);
    // The coin may lie on a button, as it does in the advert bonus; without this it could catch
    // the tap meant for that button.
    icon.image(kCoinPicture).raycastTarget = false;
    // The group sets its children's widths, so the icon has to state the width it wants here as
    // well as in its size.
    icon.add<platform::LayoutElement>().preferredWidth = size * 1.2f;
    platform::Text& t = ui::text(row, textName, "", size,
                                 platform::TextAnchor::MiddleCenter, Color::white(), {width, size * 1.6f});
    // The amount stays on one line beside its coin, however many digits it has.
    t.wrap = false;
    return t;
}

// What the result panel and the boss panel share. Top to bottom: title, levels, coins and
// the advert bonus, the drops, the hint, the automatic replay's line, and the ways out.
void fillResultPanel(ZNGameSuccess& p, Object& panel, bool boss) {
    p.goldText = &coinAmount(panel, "Coins", "goldText", 0, 250, 48, 900);
    p.doubleCoinBtn = &keepLabelInside(tapButton(panel, "DoubleCoinBtn", "", 0, 150, [&p] { p.doubleCoinBtnTapped(); },
                                                 {600, 110}))
                           .gameObject();
    // The coin on the advert button is the icon that wiggles; the video count stands below.
    p.fiveGoldText = &coinAmount(*p.doubleCoinBtn, "Bonus", "fiveGoldText", 0, 4, 40, 540);
    // The path follows the names used just above: "Bonus" is the row coinAmount made and
    // "CoinIcon" its picture. The lookup therefore has to come after that call.
    p.doubleCoinTrans = p.doubleCoinBtn->find("Bonus/CoinIcon");
    p.doubleCoinTimesText = &label(panel, "doubleCoinTimesText", 0, 70, 32);
    p.failHintText = &label(panel, "failHintText", 0, -430, 32, {1000, 100});
    // This node has the same size and centre as the drop list made next, so the two cover the same
    // area of the panel.
    p.bonusBGTrans = &ui::node(panel, "NoDrops").size(900, 420).at(0, -180).object();
    p.pageController = &dropList(panel, p.scrollRect);
    // On the boss panel the button is centred, as no replay button is made there; otherwise it
    // moves 200 left to pair with the one at 200 right.
    p.homeBtn = &keepLabelInside(tapButton(panel, "HomeBtn", "Btn_Home", boss ? 0 : -200, -630, [&p] { p.homeBtnTapped(); }))
                     .gameObject();
    // From here on the fields belong to the ordinary result only. On a boss panel this function
    // leaves them unset, so code shared by both kinds must not count on them.
    if (boss) return;
    label(panel, "currPassLvCaption", 0, 600, 36).text = ZNGameManager::T("ResultLevelsPassed");
    p.currPassLvText = &label(panel, "currPassLvText", 0, 520, 72);
    p.maxPassLvText = &label(panel, "maxPassLvText", 0, 440, 36);
    // The badge stands to the right of the passed level, at the same height, and stays hidden
    // until it is switched on.
    p.newBest = &ui::node(panel, "NewBest").size(220, 60).at(260, 520).object();
    label(*p.newBest, "Text", 0, 0, 34, {220, 60}).text = ZNGameManager::T("ResultNewBest");
    p.newBest->setActive(false);
    // The countdown and the button that stops it show together, on their own line.
    p.autoCloseText = &label(panel, "autoCloseText", -110, -520, 32, {560, 70});
    // The position is relative to the countdown text, whose centre is at -110, so 400 puts the
    // button at 290 in the panel. The text box ends at 170 and the button begins at 180, which
    // leaves a gap of 10. Being a child, the button is hidden whenever the text's object is.
    keepLabelInside(tapButton(p.autoCloseText->gameObject(), "CancelReplayBtn", "Btn_StopCountdown", 400, 0,
                              [&p] { p.cancleInvokeReplay(); }, {220, 80}));
    p.retryBtn = &keepLabelInside(tapButton(panel, "RetryBtn", "Btn_Replay", 200, -630, [&p] { p.replayBtnTapped(); }));
    // Off comes first, then on. The list is filled before the button is built because the button's
    // image starts from entry 0.
    p.autoHangSps = {pic("autoHang_off"), pic("autoHang_on")};
    platform::Button& hang = tapButton(panel, "AutoHangBtn", "", 450, -610, [&p] { p.autoHangBtnTapped(); }, {90, 90});
    p.autoHangImg = &ui::node(hang.gameObject(), "Img").size(80, 80).image(p.autoHangSps[0]);
    label(hang.gameObject(), "Caption", 0, -80, 26, {180, 50}).text = ZNGameManager::T("AutoReplaySwitch");
    p.hutBgSps = {pic("hut"), pic("mountain"), pic("dungeon"), pic("circus")};
    // Only the side modes have a picture here (their title's); an ordinary run shows none.
    p.hutBg = &ui::node(panel, "HutBg").size(160, 160).at(-420, 600).image();
    p.hutBg->gameObject().setActive(false);
    p.hutTitleText = &label(panel, "hutTitleText", 0, 680, 44);
}

// Won and lost holders get the same panel, with both the success and the fail component on one
// object. The widgets are bound to the success component alone; the fail component is added
// afterwards and is given none here.
void resultLayer(const platform::Ref<Object>& layer) {
    ui::Node panel = layerPanel(layer, "ResultPanel", {1100, 1500});
    fillResultPanel(panel.add<ZNGameSuccess>(), panel.object(), false);
    panel.add<ZNGameFail>();
}

// Serves both the won and the lost boss holder. The boss controller is passed on as a
// ZNGameSuccess, so the shared widgets land in the fields it inherits, and only the boss's own
// ones are added here.
void bossLayer(const platform::Ref<Object>& layer) {
    ui::Node panel = layerPanel(layer, "BossResultPanel", {1100, 1500});
    auto& p = panel.add<KVBossGameSuccess>();
    fillResultPanel(p, panel.object(), true);
    // Wins come first, then losses, with the suffixes in the same order. A loss is therefore three
    // entries after its win: "boss_won_cn" is entry 1 and "boss_lost_cn" entry 4.
    p.resSps = {pic("boss_won_en"), pic("boss_won_cn"), pic("boss_won_tcn"),
                pic("boss_lost_en"), pic("boss_lost_cn"), pic("boss_lost_tcn")};
    p.resImg = &ui::node(panel.object(), "resImg").size(600, 240).at(0, 560).image();
    p.currChapterText = &label(panel.object(), "currChapterText", 0, 420, 44);
    p.enableNextChapter = &label(panel.object(), "enableNextChapter", 0, 340, 36);
}

// The lost run's offer: revive by a video, try the lost level again, or see the result.
// Each way out once, labelled; the countdown's stop button stands on the countdown's line.
void reviveLayer(ZNGameController& gc) {
    // This controller sits on the holder itself, not on the panel as in the other layers built
    // here, so it becomes active together with the whole layer.
    auto& revive = gc.gameReviveLayer->addComponent<KVGameRevive>();
    ui::Node panel = layerPanel(gc.gameReviveLayer, "RevivePanel", {1000, 960});
    // Copies the reference to the fail holder, which therefore has to be created before this runs;
    // its panel need not be filled yet.
    revive.gameFailLayer = gc.gameFailLayer;
    label(panel.object(), "Title", 0, 360, 56).text = ZNGameManager::T("ReviveTitle");
    revive.reviveTimesText = &label(panel.object(), "reviveTimesText", 0, 270, 32);
    keepLabelInside(tapButton(panel.object(), "WatchAdsBtn", "ReviveByAds", 0, 130,
                              [&revive] { revive.watchAdsBtnTapped(); }, {800, 130}));
    keepLabelInside(tapButton(panel.object(), "ReloadBtn", "Btn_RetryLevel", 0, -30, [&revive] { revive.revive(); },
                              {560, 110}));
    keepLabelInside(tapButton(panel.object(), "CloseBtn", "Btn_SeeResult", 0, -180,
                              [&revive] { revive.closeBtnTapped(); }, {560, 110}));
    revive.autoCloseText = &label(panel.object(), "autoCloseText", -110, -340, 32, {520, 70});
    // As on the result panel, the button is a child of the countdown text: 380 from a centre at
    // -110 gives 270 in the panel, just past the end of the 520 wide line.
    keepLabelInside(tapButton(revive.autoCloseText->gameObject(), "CancelCloseBtn", "Btn_StopCountdown", 380, 0,
                              [&revive] { revive.cancleInvokeReplayClose(); }, {220, 80}));
}

void bonusLayer(ZNGameController& gc) {
    ui::Node panel = layerPanel(gc.gameBonusLayer, "BonusPanel", {1200, 900});
    auto& bonus = panel.add<ZNBonus>();
    // The turn engine is copied from the game controller here, so it must already be set there;
    // buildGameScene builds the bars before the interface for this.
    bonus.battleManager = gc.battleManager;
    bonus.boxState = {pic("box_closed"), pic("box_open")};
    label(panel.object(), "Title", 0, 360, 56).text = ZNGameManager::T("ChooseABox");
    for (int i = 0; i < ZNBonus::kChests; ++i) {
        // Centres the chests at -380, 0 and 380.
        const float x = -380.0f + 380.0f * float(i);
        const size_t n = size_t(i);
        // The light is created before its chest, so it is drawn behind it. Object names count from
        // 1, while the arrays count from 0.
        bonus.lights[n] = &ui::node(panel.object(), "Light" + std::to_string(i + 1)).size(320, 320).at(x, -60)
                               .image(pic("box_light")).gameObject();
        // The index is captured by value because the loop variable is gone by the time of a tap.
        // Indexes 0 and 1 have their own branch and anything higher goes to the third method, so a
        // larger kChests would need more branches.
        platform::Button& box = tapButton(panel.object(), "Bonus" + std::to_string(i + 1), "", x, -60,
                                          [&bonus, i] { i == 0 ? bonus.bonus1BtnTapped() : i == 1 ? bonus.bonus2BtnTapped()
                                                                                                  : bonus.bonus3BtnTapped(); },
                                          {260, 260});
        bonus.bonusImgs[n] = &ui::node(box.gameObject(), "Box").stretch().image(bonus.boxState[0]);
        // What the chest held appears 260 above the chest's centre, in a node of its own, so
        // picture and caption are shown or hidden together.
        ui::Node shown = ui::node(panel.object(), "BonusTrans" + std::to_string(i + 1)).size(300, 300).at(x, 200);
        bonus.bonusTrans[n] = &shown.object();
        bonus.bonusPics[n] = &ui::node(shown.object(), "Picture").size(160, 160).at(0, 40).image();
        bonus.bonusLvTexts[n] = &label(shown.object(), "Caption", 0, -80, 32, {300, 60});
        // Light and prize both start hidden, which leaves just the closed chests to choose from.
        bonus.lights[n]->setActive(false);
        shown.object().setActive(false);
    }
}
// The title and both doors share one node, so they can be put away together while the event's
// picture, the gold and the close button, which hang on the panel itself, stay usable.
void eventLayer(ZNGameController& gc) {
    ui::Node panel = layerPanel(gc.gameEventLayer, "EventPanel", {1100, 1300});
    auto& event = panel.add<ZNRandomEvent>();
    event.battleManager = gc.battleManager;
    ui::Node doors = ui::node(panel.object(), "EventSelectPanel").size(1000, 900);
    event.eventSelectPanel = &doors.object();
    label(doors.object(), "Title", 0, 380, 52).text = ZNGameManager::T("ChooseADoor");
    platform::Button& left = tapButton(doors.object(), "LeftDoor", "", -250, -40, [&event] { event.leftDoorBtnTapped(); },
                                       {380, 600});
    // The picture covers the whole door button, so it must let taps through to it.
    ui::node(left.gameObject(), "Door").stretch().image(pic("event_door")).raycastTarget = false;
    platform::Button& right = tapButton(doors.object(), "RightDoor", "", 250, -40,
                                        [&event] { event.rightDoorBtnTapped(); }, {380, 600});
    ui::node(right.gameObject(), "Door").stretch().image(pic("event_door")).raycastTarget = false;
    event.eventBg = &ui::node(panel.object(), "EventBg").size(700, 700).at(0, 100).image();
    event.eventBg->gameObject().setActive(false);
    ui::Node gold = ui::node(panel.object(), "Gold").size(400, 100).at(0, -350);
    auto& goldController = gold.add<ZNGoldController>();
    goldController.goldText = &label(gold.object(), "goldText", 0, 0, 48, {400, 100});
    // Just the text is hidden; the node with the gold controller stays active within the panel.
    goldController.goldText->gameObject().setActive(false);
    event.goldController = &goldController;
    tapButton(panel.object(), "CloseBtn", "Btn_Close", 0, -560, [&event] { event.closeEventLayer(); });
}
}  // namespace

// The controller's picture lists are filled before the buttons, because the speed and auto buttons
// take their first picture from entry 0. The full-screen node groups the controls under one
// controller, while the free coin gets a separate node and is bound to the turn engine instead.
void buildBattleButtons(Object& canvas, ZNGameController& gc, ZNBattleManager& bm) {
    ui::Node hud = ui::node(canvas, "BattleButtons").stretch();
    auto& c = hud.add<ZNGameUIController>();
    c.spsSpeed = {pic("speed_1"), pic("speed_2"), pic("speed_3")};
    c.spsSpeedNoVip = {pic("speed_1_locked"), pic("speed_2_locked")};
    c.spsAutoBattle = {pic("auto_off"), pic("auto_on")};
    c.spAutoBattleLocked = pic("auto_locked");
    platform::Button& speed = tapButton(hud.object(), "SpeedBtn", "", 0, 0, [&c] { c.speedBtnTapped(); }, {140, 140});
    // Replaces the placeholder zeros passed to tapButton: the button is measured from the bottom
    // left corner, so it keeps its distance from that corner on any screen shape.
    ui::Node(speed.gameObject()).anchor(0, 0).at(110, 300);
    c.imgSpeed = &ui::node(speed.gameObject(), "Img").stretch().image(c.spsSpeed[0]);
    // Under the button, clear of the skill detail that opens to its right at every order.
    c.speed3ModeLeftTimeText = &ui::text(speed.gameObject(), "BoostText", "", 24, platform::TextAnchor::MiddleCenter,
                                         Color::white(), {220, 70});
    // The text is 70 high and centred 105 below the button's middle, so its top edge, at -70,
    // meets the bottom edge of the 140 high button.
    ui::Node(c.speed3ModeLeftTimeText->gameObject()).at(0, -105);
    platform::Button& autoBtn = tapButton(hud.object(), "AutoBtn", "", 0, 0, [&c] { c.autoBattleBtnTapped(); }, {140, 140});
    ui::Node(autoBtn.gameObject()).anchor(0, 0).at(110, 470);
    c.imgAutoBattle = &ui::node(autoBtn.gameObject(), "Img").stretch().image(c.spsAutoBattle[0]);
    c.autoBattleText = &label(autoBtn.gameObject(), "Text", 0, -90, 30, {200, 50});
    // Shares the hint panel with the game controller. It is copied now, so the hint has to be
    // built before this call, as buildInterface does.
    c.autoBattleHint = gc.autoBattleHint;
    platform::Button& home = tapButton(hud.object(), "HomeBtn", "Btn_Home", 0, 0, [&c] { c.homeBtnTapped(); }, {200, 100});
    ui::Node(home.gameObject()).anchor(0, 1).at(130, -90);

    // Both pages are created after the buttons they may cover, so they are drawn over them, and
    // both start hidden. The controller gets their objects because its methods are what the close
    // buttons call.
    ui::Node ads = ui::panel(hud.object(), "AdsPage", {900, 700});
    label(ads.object(), "Text", 0, 200, 40, {800, 160}).text = ZNGameManager::T("SpeedBoostOffer");
    tapButton(ads.object(), "AdsBtn", "Btn_WatchAds", -220, -200, [&c] { c.AdsBtnTapped(); });
    tapButton(ads.object(), "BuyVipBtn", "Btn_Buy", 220, -200, [&c] { c.BuyVipBtnTapped(); });
    tapButton(ads.object(), "CloseBtn", "Btn_Close", 0, -320, [&c] { c.CloseVipPage(); });
    ads.object().setActive(false);
    c.adsPage = &ads.object();
    ui::Node vip = ui::panel(hud.object(), "VIPInfoPage", {900, 700});
    label(vip.object(), "Text", 0, 150, 40, {800, 240}).text = ZNGameManager::T("SpeedModeInfo");
    tapButton(vip.object(), "CloseBtn", "Btn_Close", 0, -280, [&c] { c.CloseVipInfoPage(); });
    vip.object().setActive(false);
    c.VIPInfoPage = &vip.object();

#if VANTORELS_DEV_TOOLS
    // Built only when the macro is defined as nonzero; an undefined one counts as 0. In other
    // builds debugPanel is not set here, so code using it has to allow for that.
    platform::Button& debug = tapButton(hud.object(), "DebugBtn", "", 0, 0, [&c] { c.debugBtnTapped(); }, {90, 90});
    ui::Node(debug.gameObject()).anchor(1, 1).at(-70, -90);
    ui::Node dev = ui::panel(hud.object(), "DebugPanel", {400, 520}).anchor(1, 1).at(-230, -420);
    tapButton(dev.object(), "Pass1", "", 0, 180, [&c] { c.quickPass1LvBtnTapped(); }, {340, 100});
    tapButton(dev.object(), "Pass3", "", 0, 60, [&c] { c.quickPass3LvBtnTapped(); }, {340, 100});
    tapButton(dev.object(), "Pass10", "", 0, -60, [&c] { c.quickPass10LvBtnTapped(); }, {340, 100});
    tapButton(dev.object(), "Pass100", "", 0, -180, [&c] { c.quickPass9LvBtnTapped(); }, {340, 100});
    dev.object().setActive(false);
    c.debugPanel = &dev.object();
#endif

    // The free coin crosses the field; its image flies to the coin counter beside it.
    ui::Node coins = ui::node(canvas, "FreeCoin").stretch();
    // An empty node with no picture: it serves purely as the point the coin image flies to.
    bm.goldTarget = &ui::node(coins.object(), "GoldTarget").size(60, 60).at(-450, 1000).object();
    // The advert controller is looked up at the tap, not while the scene is built. The turn engine
    // is captured by reference and passed on by address, so it has to outlive this button.
    platform::Button& coin = tapButton(coins.object(), "FreeCoinBtn", "", 700, 500, [&bm] {
        KVAdsController::Instance().freeCoinBtnTapped(&bm);
    }, {140, 140});
    ui::node(coin.gameObject(), "Img").stretch().image(pic("free_coin"));
    coin.gameObject().setActive(false);
    bm.freeCoin = &coin.gameObject();
    // The flying coin is separate from the button, so the button can disappear while the image is
    // still moving. The canvas group lets the image fade, and its picture takes no taps on the
    // way.
    ui::Node fly = ui::node(coins.object(), "CoinImg").size(100, 100);
    fly.add<platform::CanvasGroup>();
    fly.image(pic("free_coin")).raycastTarget = false;
    fly.object().setActive(false);
    bm.coinImg = &fly.object();
}

// Every holder must exist by now, since layerPanel dereferences it without a check.
void buildLevelEndLayers(ZNGameController& gc) {
    // The list holds the addresses of the controller's fields, so the references themselves aren't
    // copied.
    for (const auto* layer : {&gc.gameSuccessLayer, &gc.gameSuccessHutLayer, &gc.gameFailLayer, &gc.gameFailHutLayer})
        resultLayer(*layer);
    bossLayer(gc.gameSuccessDimensopmBossLayer);
    bossLayer(gc.gameFailDimensopmBossLayer);
    // Needs the fail holder itself and not its contents, so it doesn't depend on the loop above
    // having run.
    reviveLayer(gc);
    bonusLayer(gc);
    buildAbilityLayer(gc);
    eventLayer(gc);
}
