// The growth panel's layout: "KnightsUpPanel" with the tab buttons "Tab1".."Tab4" and the
// tabs "TrainTab", "StarUpTab", "WakeTab", "PromoteTab". Every tab has its knight view
// ("Knight", "EmptyKnight"), a "ChooseButton", a "StartButton" and, last so that it
// covers the rest, the input blocker "Block".
#include "knights/roster/KnightPanelsBuild.h"

#include "battle/turns/ZNSkillPanelController.h"
#include "knights/growth/KVGrowthKnight.h"
#include "knights/roster/KVKnightManagePanel.h"
#include "knights/growth/KVKnightsUpPanel.h"
#include "knights/growth/KVPromote.h"
#include "knights/growth/KVPromoteResult.h"
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanelBuild.h"
#include "knights/roster/KVReplaceKnight.h"
#include "battle/effects/YWEffectManager.h"
#include "skills/temple/KVSingleCareer.h"
#include "knights/growth/KVSingleTrainItem.h"
#include "knights/growth/KVStarUpPanel.h"
#include "knights/growth/KVTrainPageController.h"
#include "knights/growth/KVTrainPanel.h"
#include "knights/growth/KVWakePanel.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNStatComponents.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/game/ZNGameManager.h"

namespace ui = platform::ui;
using namespace knightui;
using platform::Color;
using ui::Node;

namespace {

// The tabs share one size and place and so lie on top of each other; the host's tabPanels list is
// there to switch between them.
Node tabPanel(Node root, const std::string& name) {
    Node tab = root.child(name).size(1242, 1700).at(0, -100);
    return tab;
}

// Builds the two faces of a knight's place: the picture with its texts, and the empty seat. View
// itself is only a small anchor, and y moves both faces together. The replace panel uses it as
// well.
KVGrowthKnightView& knightView(Node tab, float y) {
    auto& view = tab.child("View").size(10, 10).at(0, y).add<KVGrowthKnightView>();
    Node v(view.gameObject());
    Node knight = v.child("Knight").size(420, 420);
    Node frame = knight.child("Frame").size(380, 380);
    view.frameImg = frame.image("Sprites/Frame/rarityBigFrame1");
    view.itemImg = figureSeat(frame, -140);
    view.careerImg = knight.child("CareerIcon").size(70, 70).at(-160, 160).image("Sprites/empty");
    view.levelText = label(knight, "Level", 0, -230, 30, 400);
    view.nameText = label(knight, "Name", 0, -280, 32, 500);
    // Frame, icon and labels are children of this object, so switching it hides them together.
    view.trainKnightPanel = knight.object();
    Node empty = v.child("EmptyKnight").size(380, 380);
    empty.image("Sprites/Knight/seat_add");
    view.emptyKnightPanel = empty.object();
    // Starts with the empty seat showing, as no knight is chosen yet.
    knight.active(false);
    return view;
}

platform::Object& blocker(Node tab) {
    // Has the size of tabPanel, so no edge of the tab stays open to taps. It starts hidden; a
    // tab's setBlocked shows it.
    Node block = ui::panel(tab, "Block", {1242, 1700}, Color::rgba8(0, 0, 0, 60));
    block.active(false);
    return block.object();
}

platform::Object& decoration(Node tab, const std::string& name, float x) {
    Node fire = tab.child(name).size(120, 160).at(x, 560);
    fire.image("Sprites/Knight/growth_fire");
    return fire.object();
}

platform::Object& awakeAnim(Node tab) {
    Node anim = tab.child("AwakeAnim").size(700, 700).at(0, 300);
    anim.image("Sprites/Knight/hire_anim");
    anim.active(false);
    return anim.object();
}

// Two columns of before/after values, one row per stat.
void statRows(Node parent, std::initializer_list<std::pair<const char*, platform::Ref<platform::Text>*>> rows, float y) {
    // Even entries go left and odd ones right, two to a row, with rows 60 apart. Callers must
    // therefore list before and after in turn. With y = -20 the sixth entry, i = 5, lands at x =
    // 200 and y = -20 - 60 × 2 = -140. The label is written through the pointer, so the component
    // that owns the Ref must exist already.
    int i = 0;
    for (auto [name, ref] : rows) {
        *ref = label(parent, name, (i % 2 == 0) ? -200.0f : 200.0f, y - 60.0f * float(i / 2), 28, 360);
        ++i;
    }
}

KVPromoteResult& resultView(Node tab) {
    Node root = ui::panel(tab, "Result", {1100, 1300}, Color::rgba8(30, 34, 52, 250));
    auto& r = root.add<KVPromoteResult>();
    // The banner starts with the first of these pictures; keep the order, since the list is read
    // by index.
    r.successSps = {"Sprites/Knight/success_cn", "Sprites/Knight/success_tw", "Sprites/Knight/success_en"};
    r.successImg = root.child("Banner").size(600, 160).at(0, 540).image(r.successSps[0]);
    Node frame = root.child("Frame").size(300, 300).at(0, 300);
    frame.image("Sprites/Frame/rarityBigFrame1");
    r.heroHeadImage = figureSeat(frame, -110);
    r.heroCareerIconImg = root.child("CareerIcon").size(60, 60).at(-300, 120).image("Sprites/empty");
    r.heroCareerText = label(root, "Career", -150, 120, 28, 240);
    r.heroName = label(root, "Name", 150, 120, 30, 400);
    r.heroLevel = label(root, "Level", 0, 60, 28, 300);
    // Sixteen texts make eight rows, from y = -20 down to -440. They serve the star, level cap and
    // wake figures alike, so one panel fits the results of different tabs.
    statRows(root,
             {{"Hp", &r.heroHp}, {"Hp2", &r.heroHp2}, {"Mp", &r.heroMp}, {"Mp2", &r.heroMp2}, {"Atk", &r.heroAtk},
              {"Atk2", &r.heroAtk2}, {"MgDamage", &r.heroMgDamage}, {"MgDamage2", &r.heroMgDamage2},
              {"Power", &r.heroPower}, {"Power2", &r.heroPower2}, {"StarNum", &r.heroStarNum},
              {"StarNum2", &r.heroStarNum2}, {"MaxLv", &r.heroMaxLv}, {"MaxLv2", &r.heroMaxLv2},
              {"WakeNum", &r.heroWakeNum}, {"WakeNum2", &r.heroWakeNum2}},
             -20);
    button(root, "CloseButton", "X", 480, 580, call(r, [](KVPromoteResult& v) { v.closeBtnTapped(); }), {100, 100});
    // Built hidden; it is meant to appear only when a change has a result to show.
    root.active(false);
    return r;
}

// The slots of a consumed-knight list; a slot's add opens the picker, its remove takes
// the knight out.
KVTrainPageController& slotList(Node tab, int count, bool promotion, float y) {
    // The controller sits on the slots' parent, and each slot gets a way back to it. The links to
    // the training or promotion panel are not set here, so the caller must add them to the page
    // and to each item.
    auto& page = tab.child("Slots").size(1200, 460).at(0, y).add<KVTrainPageController>();
    Node list(page.gameObject());
    for (int i = 0; i < count; ++i) {
        Node slot = ui::panel(list, "Slot" + std::to_string(i), {180, 220}, Color::rgba8(46, 54, 80));
        // Six slots fill the row from x = -500 to 500, while a list of three ends at -100. The y
        // is the same for all, so a seventh slot would lie on top of the first.
        slot.at(-500.0f + 200.0f * float(i % 6), 0);
        auto& item = slot.add<KVSingleTrainItem>();
        item.pageController = page;
        Node frame = slot.child("Frame").size(160, 160).at(0, 20);
        item.frameImg = frame.image("Sprites/Frame/rarityFrame1");
        item.itemImg = figureSeat(frame, -60);
        item.careerImg = slot.child("CareerIcon").size(40, 40).at(-60, 80).image("Sprites/empty");
        item.levelText = label(slot, "Level", 50, 80, 22, 80);
        item.nameText = label(slot, "Name", 0, -90, 20, 180);
        // The add button covers the whole frame, so a tap anywhere on an empty seat opens the
        // picker. It calls the page, because adding does not depend on which slot was tapped.
        auto& add = button(slot, "AddButton", "+", 0, 20,
                           promotion ? call(page, [](KVTrainPageController& p) { p.addPromoteBtnTapped(); })
                                     : call(page, [](KVTrainPageController& p) { p.addTrainKnightBtnTapped(); }),
                           {160, 160});
        item.addBtn = add.gameObject();
        // Made after the add button and inside its area, so it lies above it. It calls the item,
        // since a removal must know its own slot's knight.
        auto& remove = button(slot, "RemoveButton", "-", 60, -40,
                              promotion ? call(item, [](KVSingleTrainItem& s) { s.removePromoteBtnTapped(); })
                                        : call(item, [](KVSingleTrainItem& s) { s.removeBtnTapped(); }),
                              {60, 60});
        item.removeBtn = remove.gameObject();
        // The position in items is the slot's number from the left; buildPromote relies on it.
        page.items.emplace_back(item);
    }
    return page;
}

platform::Image& startButton(Node tab, std::function<void()> tap, platform::Text** labelOut = nullptr) {
    auto& b = button(tab, "StartButton", "Start", 0, -700, std::move(tap), {360, 120});
    // Only callers that recolour the label ask for it. It can come back null, so they must test
    // it.
    if (labelOut) *labelOut = b.gameObject().getComponentInChildren<platform::Text>(true);
    // Returns the button's picture instead of the button, because the tabs keep it to turn it
    // grey.
    return *b.gameObject().getComponent<platform::Image>();
}

// The head every growth tab shares: the knight's view, its stat blocks before and after,
// the two fires and the button that opens the picker.
template <class Tab>
Tab& tabHead(Node tab) {
    // Works for each tab type that has these members and chooseKnightToTrainBtnTapped; a type
    // without one fails to compile. The rest of a tab is built after this head and so lies above
    // it where they overlap.
    auto& t = tab.add<Tab>();
    t.view = knightView(tab, 400);
    // These two children have no picture. They only carry the stat blocks that readHeroData fills
    // before and after a change.
    t.originTrainHero = tab.child("Before").add<ZNHero>();
    t.afterTrainHero = tab.child("After").add<ZNHero>();
    t.fire1 = decoration(tab, "Fire1", -320);
    t.fire2 = decoration(tab, "Fire2", 320);
    button(tab, "ChooseButton", "SelectTrainKnightShort", -420, 700,
           call(t, [](Tab& p) { p.chooseKnightToTrainBtnTapped(); }), {300, 90});
    return t;
}

platform::Ref<platform::Object> hintLabel(Node tab, float y, const char* term) {
    auto& hint = label(tab, "Hint", 0, y, 30, 1000);
    hint.text = ZNGameManager::T(term);
    // Gives back the object and not the text: the tabs only switch the hint on and off, and its
    // words stay as set here.
    return hint.gameObject();
}

// The badge a star-up or an awakening costs: its button (where it drops), name, need and count.
template <class Tab>
void badgeRow(Node cost, Tab& t, const char* picture) {
    // The button has no caption, as the badge's picture is laid over it as a child. A tap asks the
    // tab, which uses its badgeId at that moment.
    auto& badgeBtn =
        button(cost, "BadgeButton", "", -350, -200, call(t, [](Tab& p) { p.createBadgeMaterialDropHint(); }), {120, 120});
    // The tab keeps the Image, so a later badge can replace the picture given here.
    t.badgeImg = Node(badgeBtn.gameObject()).child("Picture").size(110, 110).image(picture);
    t.badgeName = label(cost, "BadgeName", -50, -170, 28, 400);
    t.badgeReqNumText = label(cost, "BadgeReq", -50, -220, 28, 400);
    t.badgeOwnNumText = label(cost, "BadgeOwn", 300, -200, 28, 400);
}

// A start button greyed with its label.
template <class Tab>
void labelledStart(Node tab, Tab& t) {
    // For tabs whose second grey part is the button's own text. buildTrain and buildPromote use a
    // coin picture in its place and call startButton directly.
    platform::Text* startLabel = nullptr;
    t.grayScaleBtn1 = startButton(tab, call(t, [](Tab& p) { p.startTrainBtnTapped(); }), &startLabel);
    if (startLabel) t.grayScaleBtn2 = *startLabel;
}

// The change's animation, the result panel and the blocker over a tab that ends in a result.
void resultTail(Node tab, KVGrowthTab& t) {
    // The order sets the layers: the result lies over the animation, and the blocker over both.
    // The result's close button can therefore be reached only once the block is lifted.
    t.awakeAnim = awakeAnim(tab);
    t.promoteResult = resultView(tab);
    t.blockImg = blocker(tab);
}

KVTrainPanel& buildTrain(Node root) {
    Node tab = tabPanel(root, "TrainTab");
    auto& t = tabHead<KVTrainPanel>(tab);
    button(tab, "MaxLvInfoButton", "?", 420, 700, call(t, [](KVTrainPanel& p) { p.createMaxLvInfoPopout(); }),
           {90, 90});
    Node bar = tab.child("ExpBarBack").size(600, 30).at(0, 60);
    bar.image("", Color::rgba8(40, 40, 40));
    // The pivot is on the left edge, at x = -300 of a bar 600 wide. Scaling x therefore shortens
    // the bar from the right: a scale of 0.5 fills the left 300. With a centred pivot it would
    // shrink from both ends.
    t.expForeImg = bar.child("ExpBar").size(600, 30).pivot(0, 0.5f).at(-300, 0).image("", Color::rgba8(104, 194, 108));
    t.expText = label(tab, "Exp", 0, 10, 26, 600);
    // Six slots match KVTrainPageController::kMaxListed; a change of one needs the other, or
    // listed knights have no slot.
    auto& page = slotList(tab, 6, false, -220);
    // Page, slots and panel must know each other: a slot or the page reports a change to the
    // panel, and the panel reads the list from the page.
    page.trainPanel = t;
    for (auto& s : page.items) s->trainPanel = t;
    t.pageController = page;
    // Both fill buttons call the page, which owns the list and picks the idle knights, up to star
    // 1 here and star 3 in the next.
    button(tab, "AutoFill1Button", "AutoAddRank1", -300, -500,
           call(page, [](KVTrainPageController& p) { p.addLowRarityKnights(); }), {320, 90});
    button(tab, "AutoFill3Button", "AutoAddRank3", 300, -500,
           call(page, [](KVTrainPageController& p) { p.addLowRarityKnights3(); }), {320, 90});
    t.trainExpText = label(tab, "TrainExp", 0, -580, 28, 800);
    t.trainPriceText = label(tab, "Price", 300, -700, 30, 300);
    t.grayScaleBtn1 = startButton(tab, call(t, [](KVTrainPanel& p) { p.startTrainBtnTapped(); }));
    // The coin beside the price is the second part greyStart turns grey.
    t.grayScaleBtn2 = tab.child("PriceIcon").size(50, 50).at(170, -700).image("Sprites/Home/icon_coin");
#if VANTORELS_DEV_TOOLS
    Node debug = tab.child("DebugPanel").size(300, 100).at(-420, -700);
    button(debug, "AddExpButton", "+EXP", 0, 0, call(t, [](KVTrainPanel& p) { p.DEBUG_AddExp(100000); }), {200, 80});
    // Set only in builds with the tools. Elsewhere the Ref stays empty, which is why
    // initTrainPanel tests it.
    t.DebugPlanel = debug.object();
#endif
    // Must stay the last child made here; a button added after it would still take taps during a
    // training.
    t.blockImg = blocker(tab);
    return t;
}

KVStarUpPanel& buildStarUp(Node root) {
    Node tab = tabPanel(root, "StarUpTab");
    auto& s = tabHead<KVStarUpPanel>(tab);
    s.hintText = hintLabel(tab, -100, "C7Knight15");
    // One parent for all that is shown only for a knight that can be raised, so a single switch
    // shows or hides it. It starts off while the hint stays on.
    Node cost = tab.child("Cost").size(1200, 700).at(0, -250);
    s.knightStarUpPanel = cost.object();
    s.skillPanelController = buildSkillRow(cost, 250);
    // Kept as objects because the marks are only shown or hidden. That is why the loop below has
    // to fetch each Text again to set its words.
    s.newSkill2 = label(cost, "NewSkill2", 0, 330, 24, 120).gameObject();
    s.newSkill3 = label(cost, "NewSkill3", 200, 330, 24, 120).gameObject();
    for (auto* m : {&s.newSkill2, &s.newSkill3}) m->get()->getComponent<platform::Text>()->text = ZNGameManager::T("New");
    // Four rows from y = 130 down to -50, which leaves room for the badge row at about -200.
    statRows(cost, {{"Hp1", &s.hp1}, {"Hp2", &s.hp2}, {"Mp1", &s.mp1}, {"Mp2", &s.mp2}, {"Atk1", &s.atk1},
                    {"Atk2", &s.atk2}, {"MgDmg1", &s.mgDmg1}, {"MgDmg2", &s.mgDmg2}},
             130);
    badgeRow(cost, s, "Sprites/Material_assets/material10021");
    cost.active(false);
    // Comes after the cost area, and resultTail after it, so the result and the blocker also cover
    // the start button.
    labelledStart(tab, s);
    resultTail(tab, s);
    return s;
}

KVWakePanel& buildWake(Node root) {
    Node tab = tabPanel(root, "WakeTab");
    auto& w = tabHead<KVWakePanel>(tab);
    button(tab, "WakeInfoButton", "?", 420, 700, call(w, [](KVWakePanel& p) { p.wakeInfoBtnTapped(); }), {90, 90});
    // While this hint is active the start tap is refused; chooseKnightToTrain hides it for a
    // knight at its level cap.
    w.hintText = hintLabel(tab, -100, "KNIGHT_MAXLV_WAKE_HINT");
    Node cost = tab.child("Cost").size(1200, 700).at(0, -250);
    w.knightStarUpPanel = cost.object();
    // Five rows here, as the wake count joins the stats. They start at y = 250 and end at 10,
    // above the badge row.
    statRows(cost, {{"Hp1", &w.hp1}, {"Hp2", &w.hp2}, {"Mp1", &w.mp1}, {"Mp2", &w.mp2}, {"Atk1", &w.atk1},
                    {"Atk2", &w.atk2}, {"MgDmg1", &w.mgDmg1}, {"MgDmg2", &w.mgDmg2}, {"WakeNum1", &w.wakeNum1},
                    {"WakeNum2", &w.wakeNum2}},
             250);
    // The picture's number is that of KVWakePanel::kBadgeId; the two must change together.
    badgeRow(cost, w, "Sprites/Material_assets/material10073");
    cost.child("ElfStone").size(80, 80).at(-350, -320).image("Sprites/Home/icon_elf_stone");
    // The second price gets its own two texts, 120 below the badge's. No name label or button goes
    // with it, since elf stones are counted apart from the materials.
    w.badgeReqNum2Text = label(cost, "ElfStoneReq", -50, -320, 28, 400);
    w.badgeOwnNum2Text = label(cost, "ElfStoneOwn", 300, -320, 28, 400);
    cost.active(false);
    labelledStart(tab, w);
    resultTail(tab, w);
    return w;
}

KVPromote& buildPromote(Node root) {
    Node tab = tabPanel(root, "PromoteTab");
    auto& p = tabHead<KVPromote>(tab);
    button(tab, "MaxLvInfoButton", "?", 420, 700, call(p, [](KVPromote& t) { t.createMaxLvInfoPopout(); }), {90, 90});
    p.hintText = hintLabel(tab, 60, "C7Knight2");
    // Holds only the preview of stats. Promotion is paid with knights and a price, so the slots
    // and the price stand outside it and stay visible when it is hidden.
    Node cost = tab.child("Preview").size(1200, 400).at(0, -20);
    p.knightStarUpPanel = cost.object();
    statRows(cost, {{"Hp1", &p.hp1}, {"Hp2", &p.hp2}, {"Mp1", &p.mp1}, {"Mp2", &p.mp2}, {"Atk1", &p.atk1},
                    {"Atk2", &p.atk2}, {"MgDmg1", &p.mgDmg1}, {"MgDmg2", &p.mgDmg2}, {"MaxLv1", &p.maxLvNum1},
                    {"MaxLv2", &p.maxLvNum2}},
             150);
    cost.active(false);
    // Three slots in the promotion form: their buttons call the promotion methods of page and
    // item.
    auto& page = slotList(tab, 3, true, -400);
    page.promotePanel = p;
    for (auto& s : page.items) s->promotePanel = p;
    p.pageController = page;
    // The second and third slots are also kept by the panel itself. slotList must therefore be
    // asked for at least three.
    p.pos2 = page.items[1]->gameObject();
    p.pos3 = page.items[2]->gameObject();
    p.trainPriceText = label(tab, "Price", 300, -700, 30, 400);
    p.grayScaleBtn1 = startButton(tab, call(p, [](KVPromote& t) { t.startTrainBtnTapped(); }));
    p.grayScaleBtn2 = tab.child("PriceIcon").size(50, 50).at(120, -700).image("Sprites/Home/icon_coin");
    resultTail(tab, p);
    return p;
}

}  // namespace

// A screen of its own and not a tab of the growth panel, though it shares the knight's view and
// the animation. It must be built before bindGrowthPicker runs, which looks it up.
KVReplaceKnight& buildReplacePanel(platform::Object& canvas) {
    Node root = screen(Node(canvas), "ReplaceKnightPanel");
    auto& r = root.add<KVReplaceKnight>();
    r.view = knightView(root, 500);
    button(root, "ChooseButton", "SelectTrainKnightShort", -420, 820,
           call(r, [](KVReplaceKnight& p) { p.chooseKnightToReplaceBtnTapped(); }), {300, 90});
    // The order in btns counts: the random choice is at 0, the choice of a career at 1.
    r.btns.emplace_back(button(root, "RandomButton", "ReplaceRandom", -200, 100,
                               call(r, [](KVReplaceKnight& p) { p.ReplaceRandomBtnTapped(); }), {320, 100}));
    r.btns.emplace_back(button(root, "CareerButton", "ReplaceCareer", 200, 100,
                               call(r, [](KVReplaceKnight& p) { p.ReplaceCareerBtnTapped(); }), {320, 100}));
    // Two lines in English, between the replace buttons and the careers.
    r.hintText = label(root, "Hint", 0, 0, 28, 1100);
    r.hintText->gameObject().transform.sizeDelta.y = 90;
    Node careers = root.child("Careers").size(1200, 500).at(0, -300);
    r.careerSelectPanel = careers.object();
    // Thirteen cells, 0 to 12, in rows of seven. Cell 6 ends the upper row at x = -510 + 170 × 6 =
    // 510, cell 7 starts the lower one at -510, and cell 12 stands at 340.
    for (int i = 0; i <= 12; ++i) {
        auto& b = ui::button(careers, "Career" + std::to_string(i), "", {}, {160, 200}, Color::rgba8(46, 54, 80));
        Node cell(b.gameObject());
        cell.at(-510.0f + 170.0f * float(i % 7), i < 7 ? 110.0f : -110.0f);
        auto& c = cell.add<KVSingleCareer>();
        c.iconSps = YWEffectManager::Instance().careerIconSps;
        c.icon = cell.child("Icon").size(110, 110).at(0, 20).image("Sprites/empty");
        c.careerText = label(cell, "Name", 0, -75, 22, 160);
        c.selectBtn = b;
        Node mark = cell.child("Selected").size(160, 200);
        mark.image("Sprites/Knight/seat_select");
        // The mark is a child laid over the whole cell and starts off, so no career looks chosen
        // at first.
        mark.active(false);
        c.selectAnim = mark.object();
        b.onClick.addListener(call(c, [](KVSingleCareer& s) { s.selectBtnTapped(); }));
        // Added in counting order, so the index in careerItems equals the number in the cell's
        // name.
        r.careerItems.emplace_back(c);
    }
    // Stays hidden until a career is to be chosen.
    careers.active(false);
    r.priceText = label(root, "Price", 250, -700, 32, 300);
    root.child("PriceIcon").size(60, 60).at(120, -700).image("Sprites/Home/icon_gem");
    button(root, "StartButton", "Replace", 0, -700, call(r, [](KVReplaceKnight& p) { p.startReplaceBtnTapped(); }),
           {300, 110});
    r.getKnightAnim = awakeAnim(root);
    // Gives two things: the card's controller as the result, and its panel through the last
    // argument.
    r.rareHeroInfo = buildCard(root, "RareHeroInfoPanel", r.rareHeroInfoPanel);
    button(root, "CloseButton", "X", 490, 930, call(r, [](KVReplaceKnight& p) { p.closeBtnTapped(); }), {110, 110});
    root.active(false);
    return r;
}

// Tells the picker where a tapped knight goes, by the purpose it was opened for. Choosing the main
// knight and adding one to be used up are separate purposes, so the same tab can receive both.
void bindGrowthPicker(ZNHeroesSelect& picker, KVKnightsUpPanel& host) {
    using Purpose = ZNHeroesSelect::Purpose;
    platform::Ref<KVKnightsUpPanel> h(host);
    // Makes a receiver from a tab's member in the host and the method to call on it. For Train a
    // tap on a knight looks up trainPanel and calls chooseKnightToTrain with the hashcode. Host
    // and tab are looked up at each tap, so a tap after either is gone does nothing.
    auto to = [h](auto member, auto op) {
        return [h, member, op](int hash, ZNSingleItem&) {
            if (auto* panel = h.get())
                if (auto* tab = (panel->*member).get()) (tab->*op)(hash);
        };
    };
    auto& r = picker.receivers;
    r[size_t(Purpose::Train)] = to(&KVKnightsUpPanel::trainPanel, &KVTrainPanel::chooseKnightToTrain);
    r[size_t(Purpose::TrainConsume)] = to(&KVKnightsUpPanel::trainPanel, &KVTrainPanel::addKnightToTrain);
    r[size_t(Purpose::StarUp)] = to(&KVKnightsUpPanel::starUpPanel, &KVStarUpPanel::chooseKnightToTrain);
    r[size_t(Purpose::Wake)] = to(&KVKnightsUpPanel::wakePanel, &KVWakePanel::chooseKnightToTrain);
    r[size_t(Purpose::Promote)] = to(&KVKnightsUpPanel::promotePanel, &KVPromote::chooseKnightToTrain);
    r[size_t(Purpose::PromoteConsume)] = to(&KVKnightsUpPanel::promotePanel, &KVPromote::addKnightToTrain);
    // Replacing has its own screen, so it is bound apart from the host's tabs. If that screen is
    // not found, its entry is left as it was.
    if (auto* replace = picker.engine().findObjectOfType<KVReplaceKnight>(true)) {
        platform::Ref<KVReplaceKnight> rp(*replace);
        r[size_t(Purpose::Replace)] = [rp](int hash, ZNSingleItem&) {
            if (auto* p = rp.get()) p->chooseKnightToReplace(hash);
        };
    }
}

KVKnightsUpPanel& buildKnightsUpPanel(platform::Object& canvas) {
    Node root = screen(Node(canvas), "KnightsUpPanel");
    auto& host = root.add<KVKnightsUpPanel>();
    // The first picture is for the open tab, the second for the others.
    host.sps = {"Sprites/Knight/tab_on", "Sprites/Knight/tab_off"};
    const char* terms[] = {"TrainTab", "StarUpTab", "WakeTab", "PromoteTab"};
    for (int i = 0; i < 4; ++i) {
        // Names count from 1 while the index counts from 0. The four buttons stand 300 apart, from
        // x = -450 to 450. The callback copies i, as the loop variable is gone by the time of a
        // tap.
        auto& b = button(root, "Tab" + std::to_string(i + 1), terms[i], -450.0f + 300.0f * float(i), 800,
                         call(host, [i](KVKnightsUpPanel& p) {
                             switch (i) {
                             case 0: p.tap1BtnTapped(); break;
                             case 1: p.tap2BtnTapped(); break;
                             case 2: p.tap3BtnTapped(); break;
                             default: p.tap4BtnTapped(); break;
                             }
                         }),
                         {280, 100});
        // btns, tabs and tabPanels run side by side: the same index must mean the same tab in
        // each.
        host.btns.emplace_back(b);
        host.tabs.emplace_back(*b.gameObject().getComponent<platform::Image>());
    }
    host.trainPanel = buildTrain(root);
    host.starUpPanel = buildStarUp(root);
    host.wakePanel = buildWake(root);
    host.promotePanel = buildPromote(root);
    // Keep the order of terms above: training, star-up, wake, promotion. Another order would open
    // a panel that does not belong to the lit button.
    for (platform::Object* tab : {&host.trainPanel->gameObject(), &host.starUpPanel->gameObject(),
                                  &host.wakePanel->gameObject(), &host.promotePanel->gameObject()})
        host.tabPanels.emplace_back(*tab);
    // These three are made after the tabs and so lie above them.
    button(root, "HireButton", "GoToHire", -250, -1020, call(host, [](KVKnightsUpPanel& p) { p.HireBtnTapped(); }));
    button(root, "LevelButton", "HireBtnLevels", 250, -1020, call(host, [](KVKnightsUpPanel& p) { p.LevelBtnTapped(); }));
    button(root, "CloseButton", "X", 490, 930, call(host, [](KVKnightsUpPanel& p) { p.closeBtnTapped(); }), {110, 110});
    // The star-up tab is linked to the roster only if the roster was built on this engine before;
    // otherwise the Ref stays empty.
    if (auto* roster = canvas.engine().findObjectOfType<KVKnightManagePanel>(true))
        host.starUpPanel->knightManagePanel = *roster;
    // Switched off last, when the links are complete, so the panel starts closed.
    root.active(false);
    return host;
}
