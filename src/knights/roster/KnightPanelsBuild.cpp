// The knight screens' layout. Names are fixed: tests and later parts reach them under
// the canvas ("HeroSelect/Seat2/UnlockButton", "HeroDetail/FireButton").
#include "knights/roster/KnightPanelsBuild.h"
#include "knights/careers/DancerUnlockPanel.h"
#include "knights/careers/KVTamerPanel.h"
#include "knights/careers/NewClassUnlockPanel.h"

#include "battle/figures/CharacterModelController.h"
#include "battle/effects/YWEffectManager.h"
#include "battle/turns/ZNSkillDetailController.h"
#include "battle/turns/ZNSkillRegistry.h"
#include "battle/turns/ZNSkillPanelController.h"
#include "knights/hire/KVHirePanel.h"
#include "knights/roster/KVIllustarionPanel.h"
#include "knights/roster/KVKnightManagePanel.h"
#include "knights/roster/ZNHeroDetail.h"
#include "shell/controls/NumberCaption.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "knights/roster/ZNHeroSelect.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/scroll_rect.h"
#include "rules/ZNStatComponents.h"
#include "shell/badges/KVEquipUpTimes.h"
#include "shell/badges/KVKnightGemController.h"
#include "shell/badges/KVKnightWakeNum.h"
#include "shell/badges/KVRedDots.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNPageController.h"

#include <string>

namespace ui = platform::ui;
using platform::Color;
using ui::Node;

namespace knightui {
platform::Text& label(Node parent, const std::string& name, float x, float y, float size, float w) {
    return ui::labelAt(parent, name, x, y, size, w);
}

// `term` is a translation key, not the caption itself. Captions that are no words, such as "X" and
// "?", go through the same lookup here.
platform::Button& button(Node parent, const std::string& name, const std::string& term, float x, float y,
                         std::function<void()> onTap, platform::Vec2 size) {
    return ui::buttonAt(parent, name, ZNGameManager::T(term), x, y, std::move(onTap), size);
}

// The seat is a plain transform rather than a layout rectangle. Its scale makes one unit of the
// figure span a hundred units of the parent, and callers pass a negative `y` to lower the feet
// within a frame.
platform::Object& figureSeat(Node parent, float y) {
    platform::Object& seat = parent.object().engine().createObject("Model", &parent.object());
    seat.transform.isRect = false;
    seat.transform.localPosition = {0, y};
    seat.transform.localScale = {100, 100};
    return seat;
}

Node screen(Node canvas, const std::string& name) {
    Node root = ui::panel(canvas, name, {1242, 2280}, Color::rgba8(24, 28, 44, 245));
    root.stretch();
    return root;
}
}  // namespace knightui

namespace {
using namespace knightui;

// The two badge classes have the same layout but different field names, so the branch is chosen at
// compile time and the fields of the other class are never looked up. A further badge type would
// fall into the second branch and must have `wakeImg` and `wakeNumText`.
template <class Badge> Badge& badge(Node parent, const std::string& name, float x, float y, const char* sprite) {
    auto& b = parent.child(name).size(70, 70).at(x, y).add<Badge>();
    Node pic = Node(b.gameObject()).child("Badge").size(70, 70);
    pic.image(sprite);
    if constexpr (std::is_same_v<Badge, KVKnightGemController>) {
        b.diaImg = pic.object();
        b.diaNumText = label(pic, "Num", 0, 0, 26, 70);
    } else {
        b.wakeImg = pic.object();
        b.wakeNumText = label(pic, "Num", 0, 0, 26, 70);
    }
    return b;
}


// A knight cell of a grid: the knight face and the empty face of a free place.
ZNSingleItem& knightCell(Node row, int i, bool withEmptyFace) {
    // The whole cell is a button, and ZNSingleItem sits on the button's own object. The tap
    // handler is left empty here because it needs the item, which does not exist yet; it is added
    // at the end.
    auto& btn = ui::button(row, "Cell" + std::to_string(i), "", {}, {360, 360}, Color::rgba8(46, 54, 80));
    Node cell(btn.gameObject());
    auto& item = cell.add<ZNSingleItem>();
    Node knight = cell.child("KnightPanel").size(360, 360);
    item.knightPanel = knight.object();
    Node frame = knight.child("Frame").size(300, 300).at(0, 20);
    item.frameImg = frame.image("Sprites/Frame/rarityBattleFrame1");
    // The item receives the bare seat object; no model controller is put on it here, unlike the
    // team seats and the collection cells.
    item.characterModel = figureSeat(frame, -110);
    item.careerImg = knight.child("CareerIcon").size(56, 56).at(-130, 140).image("Sprites/empty");
    item.statusImg = knight.child("StatusIcon").size(56, 56).at(130, 140).image("Sprites/HeroStatus/idle");
    item.levelText = label(knight, "Level", -60, 140, 26, 120);
    item.nameText = label(knight, "Name", 0, -125, 26, 340);
    item.fightForceText = label(knight, "FightForce", 0, -160, 24, 340);
    captionNumber(*item.levelText.get(), ZNGameManager::T("LV."), 50);
    captionNumber(*item.fightForceText.get(), ZNGameManager::T("StatFightForce"), 170);
    item.knightWakeNum = badge<KVKnightWakeNum>(knight, "WakeBadge", 130, 60, "Sprites/Knight/wake_badge");
    item.knightPromoteNum = badge<KVKnightGemController>(knight, "PromoteBadge", 130, -20, "Sprites/Knight/star_gem");
    // A button inside the cell's button, with a handler of its own: it opens the knight's info,
    // while the rest of the cell goes to BtnTapped.
    auto& info = ui::button(knight, "InfoButton", "i", call(item, [](ZNSingleItem& c) { c.HeroInfoBtnTapped(); }),
                            {70, 70});
    Node(info.gameObject()).at(-130, -60);
    // The empty face stands beside KnightPanel, not inside it, so either can be switched without
    // the other. The roster asks for it; the picker does not, and its items keep `emptyPanel`
    // unset.
    if (withEmptyFace) {
        Node empty = cell.child("EmptyPanel").size(360, 360);
        empty.image("Sprites/Knight/seat_free");
        item.emptyPanel = empty.object();
    }
    btn.onClick.addListener(call(item, [](ZNSingleItem& c) { c.BtnTapped(); }));
    return item;
}

// A grid of 60 knight cells in rows of three, in a scroll view.
ZNPageController& knightGrid(Node parent, bool withEmptyFace, platform::Vec2 size, float y) {
    auto& scroll = ui::scrollList(parent, "Grid", size, true, 10);
    Node(scroll.gameObject()).at(0, y);
    auto& page = Node(scroll.gameObject()).add<ZNPageController>();
    page.scrollRect = scroll;
    // The page size is divided by the three cells of a row, so it has to stay a multiple of three:
    // a remainder would be dropped without notice. Sixty knights give 20 rows.
    for (int r = 0; r < ZNConstants::korvaleHeroesNumPerPage / 3; ++r) {
        // The width fits three cells exactly: 3 * 360 plus two gaps of 10 is 1100. A wider cell or
        // a fourth one needs a wider row.
        auto& row = ui::list(*scroll.content, "Row" + std::to_string(r), false, 10, {1100, 360});
        // Cells are numbered across the rows, so row 2, place 1 is "Cell7" and also entry 7 of
        // `items`. Name and list position agree only while the cells are added in this order.
        for (int i = 0; i < 3; ++i) page.items.emplace_back(knightCell(Node(row.gameObject()), r * 3 + i, withEmptyFace));
    }
    return page;
}

ZNHeroesSelect& buildPicker(Node canvas) {
    Node root = screen(canvas, "HeroesSelect");
    auto& picker = root.add<ZNHeroesSelect>();
    auto& page = knightGrid(root, false, {1140, 1800}, -60);
    // One row's step in the scroll view: the row height of 360 plus the gap of 10 given to
    // scrollList. Change it together with either of them; the roster holds the same number.
    page.singleKnightHeight = 370;
    picker.pageController = page;
    // The picker and its page controller work on the same scroll view, which knightGrid has
    // already stored in the page, so it can be dereferenced here.
    picker.scrollRect = *page.scrollRect;
    // The hint and the hire button share one parent, so the picker can show or hide both through
    // `emptyKnightPanel`.
    Node empty = root.child("EmptyKnightPanel").size(900, 400);
    label(empty, "Hint", 0, 80, 34, 860).text = ZNGameManager::T("NoKnightToSelect");
    button(empty, "GoToHireButton", "GoToHire", 0, -80, call(picker, [](ZNHeroesSelect& p) { p.gotoHireBtnTapped(); }));
    picker.emptyKnightPanel = empty.object();
    button(root, "CloseButton", "X", 490, 930, call(picker, [](ZNHeroesSelect& p) { p.closeBtnTapped(); }), {110, 110});
    root.active(false);
    return picker;
}

KVKnightManagePanel& buildRoster(Node canvas) {
    Node root = screen(canvas, "KnightManagePanel");
    auto& roster = root.add<KVKnightManagePanel>();
    // Centred at -160 and 1600 high, the grid reaches from 640 down to -960. That leaves the
    // header texts at 840 and above free, and the buttons at -1020, whose top edge is at -970,
    // stay just below it.
    auto& page = knightGrid(root, true, {1140, 1600}, -160);
    roster.pageController = page;
    roster.scrollRect = *page.scrollRect;
    // Here the row step is given to the roster itself, while buildPicker gives it to the page
    // controller.
    roster.singleKnightHeight = 370;
    roster.knightNumText = label(root, "KnightNumText", -250, 960, 34, 600);
    roster.clickKnightHintText = label(root, "HintText", 0, 900, 30, 1000);
    roster.CrossInfo = label(root, "CrossInfo", -150, 840, 28, 800);
    auto& cross = button(root, "CrossInfoButton", "?", 330, 840, {}, {80, 80});
    roster.CrossInfoButton = cross.gameObject();
    auto& unlock = button(root, "ItemUnlock", "KnightCapacityUp", 240, 960,
                          call(roster, [](KVKnightManagePanel& r) { r.gotoDecorationPanelBtnTapped(); }), {320, 80});
    roster.itemUnlock = unlock.gameObject();
    button(root, "SortByStarButton", "SortByStar", -380, -1020,
           call(roster, [](KVKnightManagePanel& r) { r.sortKnightByLevel(); }));
    button(root, "SortByFightForceButton", "SortByFightForce", -80, -1020,
           call(roster, [](KVKnightManagePanel& r) { r.sortKnightByFightForce(); }));
    button(root, "HireButton", "GoToHire", 220, -1020, call(roster, [](KVKnightManagePanel& r) { r.gotoHireBtnTapped(); }));
    // Where a player looks for knights is where they look for the ones still to find.
    button(root, "CollectionButton", "Collection", 490, -1020,
           [&engine = canvas.object().engine()] { KVIllustarionPanel::open(engine); }, {240, 100});
    button(root, "CloseButton", "X", 490, 930, call(roster, [](KVKnightManagePanel& r) { r.closeBtnTapped(); }),
           {110, 110});
    root.active(false);
    return roster;
}

// Makes one battle seat as a button that carries KVSingleHeroTeamItem. The price, the unlock flag
// and the tap passed to ZNHeroSelect all go by `index`, so it must equal the seat's place in the
// team.
KVSingleHeroTeamItem& buildSeat(Node grid, int i, ZNHeroSelect& seats) {
    auto& btn = ui::button(grid, "Seat" + std::to_string(i), "", {}, {340, 420}, Color::rgba8(46, 54, 80));
    Node cell(btn.gameObject());
    auto& seat = cell.add<KVSingleHeroTeamItem>();
    seat.index = i;
    // Set directly, so the seat's owner() does not have to search the parents.
    seat._heroSelect = seats;
    seat.rarityFrameSps = YWEffectManager::Instance().rarityFrameSps;
    Node frame = cell.child("Frame").size(300, 300).at(0, 40);
    seat.frameImg = frame.image("Sprites/Frame/rarityFrame1");
    // The reference is to the controller added on the seat object, not to the object, since the
    // seat drives the figure through the controller's own calls.
    seat.heroModel = figureSeat(frame, -120).addComponent<CharacterModelController>();
    seat.careerImg = cell.child("CareerIcon").size(60, 60).at(-120, 170).image("Sprites/empty");
    Node add = cell.child("AddImg").size(160, 160).at(0, 40);
    add.image("Sprites/Knight/seat_add");
    seat.addImg = add.object();
    seat.levelText = label(cell, "Level", 110, 170, 28, 120);
    seat.nameText = label(cell, "Name", 0, -140, 28, 330);
    seat.fightForceText = label(cell, "FightForce", 0, -185, 26, 330);
    seat.knightWakeNum = badge<KVKnightWakeNum>(cell, "WakeBadge", 130, 90, "Sprites/Knight/wake_badge");
    seat.knightPromoteNum = badge<KVKnightGemController>(cell, "PromoteBadge", 130, 10, "Sprites/Knight/star_gem");
    // The button lies inside the seat's button and holds the price label, so switching `unlockBtn`
    // off hides the price with it. Its handler buys the seat; the one on the outer button opens
    // the choice of a knight and does nothing while the seat is locked.
    auto& unlock = ui::button(cell, "UnlockButton", "", call(seat, [](KVSingleHeroTeamItem& s) { s.unlockBtnTapped(); }),
                              {300, 120});
    seat.unlockBtn = unlock.gameObject();
    seat.unlockPrice = label(Node(unlock.gameObject()), "Price", 0, 0, 32, 280);
    btn.onClick.addListener(call(seat, [](KVSingleHeroTeamItem& s) { s.heroBtnTapped(); }));
    return seat;
}

ZNHeroSelect& buildSeats(Node canvas) {
    Node root = screen(canvas, "HeroSelect");
    auto& seats = root.add<ZNHeroSelect>();
    label(root, "Title", 0, 900, 44, 800).text = ZNGameManager::T("BattleTeam");
    // Three seats fit across, 3 * 340 plus two gaps of 20 being 1060 of 1080, and two rows fit
    // down, 2 * 420 plus 20 being 860 of 900. More than six seats would need a larger grid.
    auto& grid = ui::grid(root, "Seats", {340, 420}, {20, 20}, {1080, 900});
    Node(grid.gameObject()).at(0, 200);
    // The counter serves as the seat's name, its `index` and its position in `heroTeamItems`, so
    // the three stay equal.
    for (int i = 0; i < ZNConstants::maxKnightBattleNum; ++i)
        seats.heroTeamItems.emplace_back(buildSeat(Node(grid.gameObject()), i, seats));
    auto& autoTeam = button(root, "AutoButton", "AutoChooseKnight", -200, -500,
                            call(seats, [](ZNHeroSelect& s) { s.autoChooseKnightToBattle(); }));
    // The dot is a child of the auto button and moves with it; the offset of 130, 40 is measured
    // from the button's centre.
    auto& dot = Node(autoTeam.gameObject()).child("RedDot").size(40, 40).at(130, 40).add<KVBasicRedDotController>();
    seats.reddotController = dot;
    button(root, "CloseButton", "X", 490, 930, call(seats, [](ZNHeroSelect& s) { s.closeBtnTapped(); }), {110, 110});
    root.active(false);
    return seats;
}

// Returns the inner picture, not the button, because the sheet changes only the sprite of a slot.
// A caller that needs the button itself has to find it by name.
platform::Image& slotButton(Node parent, const std::string& name, float x, float y, std::function<void()> tap) {
    auto& b = ui::button(parent, name, "", std::move(tap), {150, 150}, Color::rgba8(46, 54, 80));
    return Node(b.gameObject()).at(x, y).child("Picture").size(130, 130).image("Sprites/add");
}

// Lays out the sheet of a single knight: first the backdrop, so that what is added later lies over
// it, then the data blocks, the texts, the five equipment slots, the skill row and the action
// buttons. The labels have to exist before the loop that captions them.
ZNHeroDetail& buildSheet(Node canvas) {
    Node root = ui::panel(canvas, "HeroDetail", {1100, 1900}, Color::rgba8(30, 34, 52, 250));
    // The sheet opens over the roster and the pickers: it hides them whole, from under the
    // top bar to the bottom of the screen, so no header or button of theirs shows past it.
    root.child("Backdrop").size(1242, 2130).at(0, -75).image({}, Color::rgba8(30, 34, 52));
    auto& sheet = root.add<ZNHeroDetail>();
    // The blocks are children without size or picture that only carry a component. Each has an
    // object to itself, which also keeps the two stones apart: they share one type and differ by
    // the name of their object.
    sheet._hero = root.child("HeroBlock").add<ZNHero>();
    sheet._armor = root.child("ArmorBlock").add<ZNArmor>();
    sheet._masterHand = root.child("MasterHandBlock").add<ZNMasterHand>();
    sheet._slaveHand = root.child("SlaveHandBlock").add<ZNSlaveHand>();
    root.child("Stone1Block").add<ZNStone>();
    root.child("Stone2Block").add<ZNStone>();
    Node frame = root.child("Frame").size(420, 420).at(0, 620);
    sheet.heroFrameImg = frame.image("Sprites/Frame/heroDetailFrame1");
    // The big figure stands inside its frame, feet and all.
    sheet.heroHeadImg = figureSeat(frame, -40).addComponent<CharacterModelController>();
    sheet.heroName = label(root, "Name", 0, 880, 44, 700);
    sheet.heroLevel = label(root, "Level", -380, 880, 30, 200);
    sheet.heroCareerIconImg = root.child("CareerIcon").size(80, 80).at(-300, 380).image("Sprites/empty");
    sheet.heroCareerText = label(root, "Career", -150, 380, 30, 220);
    sheet.heroStatusImg = root.child("StatusIcon").size(70, 70).at(170, 380).image("Sprites/HeroStatus/idle");
    sheet.currentStatus = label(root, "CurrentStatus", 320, 380, 30, 220);
    sheet.knightWakeNum = badge<KVKnightWakeNum>(root, "WakeBadge", 260, 760, "Sprites/Knight/wake_badge");
    sheet.knightPromoteNum = badge<KVKnightGemController>(root, "PromoteBadge", 260, 680, "Sprites/Knight/star_gem");
    sheet.heroHp = label(root, "Hp", -250, 300);
    sheet.heroAtk = label(root, "Atk", 250, 300);
    sheet.heroMp = label(root, "Mp", -250, 240);
    sheet.heroMgDamage = label(root, "MgDamage", 250, 240);
    sheet.heroStatus = label(root, "Status", 0, 170, 26, 1000);
    sheet.fightForce = label(root, "FightForce", 0, 110, 32, 600);
    // The list holds pointers to the sheet's references, so the labels must be assigned above
    // before they are read here. Only the first pair is spelled out: it fixes the element type
    // with a plain character pointer, and the braced pairs after it convert to that, whatever the
    // length of their term.
    for (auto [value, term] : {std::pair{&sheet.heroHp, "Hp"}, {&sheet.heroAtk, "Atk"}, {&sheet.heroMp, "Mp"},
                               {&sheet.heroMgDamage, "StatMgDamage"}})
        captionNumber(*value->get(), ZNGameManager::T(term), 200);
    captionNumber(*sheet.fightForce.get(), ZNGameManager::T("StatFightForce"), 280);
    // `op` is captured by value in the tap handler, because the handler outlives this call. The
    // references to `root` and `sheet` are used only while the slots are being built.
    auto slot = [&](const char* name, float x, void (ZNHeroDetail::*op)()) -> platform::Image& {
        return slotButton(root, name, x, -60, call(sheet, [op](ZNHeroDetail& d) { (d.*op)(); }));
    };
    sheet.armorImg = slot("ArmorButton", -400, &ZNHeroDetail::armorBtnTapped);
    sheet.masterHandImg = slot("MasterHandButton", -200, &ZNHeroDetail::masterHandBtnTapped);
    sheet.slaveHandImg = slot("SlaveHandButton", 0, &ZNHeroDetail::slaveHandBtnTapped);
    sheet.stone1Img = slot("Stone1Button", 200, &ZNHeroDetail::stone1BtnTapped);
    sheet.stone2Img = slot("Stone2Button", 400, &ZNHeroDetail::stone2BtnTapped);
    // slotButton returned the picture inside, so the button is looked up by the name given two
    // lines above. The result is dereferenced at once: renaming the slot without changing this
    // text would dereference null.
    sheet.stone2Button = *root.object().find("Stone2Button");
    sheet.skillPanelController = buildSkillRow(root, -280);
    auto& autoEquip = button(root, "AutoEquipButton", "AutoEquip", -360, -560,
                             call(sheet, [](ZNHeroDetail& d) { d.autoEquipBtnTapped(); }), {240, 100});
    sheet.redDotController = Node(autoEquip.gameObject()).child("RedDot").size(40, 40).at(110, 40).add<KVRedDotAutoEquip>();
    // `removeClosesSheet` is read when the button is tapped, not now, so whoever opens the sheet
    // can still change it.
    sheet.removeFromTeamBtn = button(root, "RemoveButton", "RemoveFromTeam", -110, -560,
                                     call(sheet, [](ZNHeroDetail& d) { d.removeFromTeamBtnTapped(d.removeClosesSheet); }),
                                     {240, 100}).gameObject();
    sheet.fireFromTeamBtn = button(root, "FireButton", "FireKnight", 140, -560,
                                   call(sheet, [](ZNHeroDetail& d) { d.fireBtnTapped(); }), {240, 100}).gameObject();
    sheet.starUpBtn = button(root, "StarUpButton", "StarUp", 390, -560,
                             call(sheet, [](ZNHeroDetail& d) { d.altarBtnTapped(); }), {240, 100}).gameObject();
    button(root, "CloseButton", "X", 480, 880, call(sheet, [](ZNHeroDetail& d) { d.closeBtnTapped(); }), {110, 110});
    root.active(false);
    return sheet;
}

// Builds twelve fixed cells, four rows of three named "Cell0" to "Cell11", and adds them to
// `items` in that order.
KVIllustarionPanel& buildCollection(Node canvas) {
    Node root = screen(canvas, "IllustrationPanel");
    auto& panel = root.add<KVIllustarionPanel>();
    // Below the close button: a card scrolled to the top stands clear of it.
    auto& scroll = ui::scrollList(root, "Grid", {1140, 1760}, true, 10);
    // With a height of 1760 the top edge is at -30 + 880 = 850, below the close button's lower
    // edge at 930 - 55 = 875.
    ui::Node(scroll.gameObject()).at(0, -30);
    panel.scrollRect = scroll;
    for (int r = 0; r < 4; ++r) {
        auto& row = ui::list(*scroll.content, "Row" + std::to_string(r), false, 10, {1100, 420});
        for (int i = 0; i < 3; ++i) {
            auto& btn = ui::button(row.gameObject(), "Cell" + std::to_string(r * 3 + i), "", {}, {360, 420}, Color::rgba8(46, 54, 80));
            Node cell(btn.gameObject());
            auto& item = cell.add<KVSingleIllustration>();
            // The picture below starts with the first of these three sprites, so the two places
            // should be changed together.
            item.frameSps = {"Sprites/Frame/rarityBattleFrame5", "Sprites/Frame/rarityBattleFrame1", "Sprites/empty"};
            Node frame = cell.child("Frame").size(300, 300).at(0, 40);
            item.frameImg = frame.image("Sprites/Frame/rarityBattleFrame5");
            item.characterModel = figureSeat(frame, -110).addComponent<CharacterModelController>();
            item.careerImg = cell.child("CareerIcon").size(60, 60).at(-130, 170).image("Sprites/empty");
            item.nameText = label(cell, "Name", 0, -150, 28, 340);
            item.hintText = label(cell, "Hint", 0, -190, 24, 340);
            // Placed at the frame's own centre, 0, 40, so the lock stands in the middle of the
            // figure's frame. The item switches it through `lockState`.
            Node lock = cell.child("Lock").size(120, 140).at(0, 40);
            lock.image("Sprites/Home/lock");
            item.lockState = lock.object();
            btn.onClick.addListener(call(item, [](KVSingleIllustration& c) { c.BtnTapped(); }));
            panel.items.emplace_back(item);
        }
    }
    button(root, "CloseButton", "X", 490, 930, call(panel, [](KVIllustarionPanel& p) { p.closeBtnTapped(); }), {110, 110});
    root.active(false);
    return panel;
}
}  // namespace

// The icons stand at x = -200, 0 and 200, each 130 wide. They start without a sprite; the
// controller gets the whole list of skill icons to choose from.
ZNSkillPanelController& buildSkillRow(Node parent, float y) {
    auto& row = parent.child("SkillRow").size(900, 150).at(0, y).add<ZNSkillPanelController>();
    for (int i = 0; i < 3; ++i)
        row.skillImgs.emplace_back(
            Node(row.gameObject()).child("Skill" + std::to_string(i)).size(130, 130).at(-200 + 200.0f * float(i), 0).image());
    row.allSkillsSprites = ZNSkillRegistry::Instance().iconsByNumber();
    return row;
}

// Builds all the panels first and links them afterwards, because they refer to one another: the
// seats need the picker, the picker the seats and the sheet, the sheet all three others. The order
// of building is also the order of layers, so the picker comes after the growth panel and the
// sheet after the roster and the picker.
void buildKnightPanels(platform::Object& canvas) {
    Node c(canvas);
    auto& seats = buildSeats(c);
    auto& roster = buildRoster(c);
    auto& growth = buildKnightsUpPanel(canvas);
    buildReplacePanel(canvas);
    auto& picker = buildPicker(c);
    auto& sheet = buildSheet(c);
    buildCollection(c);
    picker.heroSelectPanel = seats;
    picker.heroDetail = sheet;
    seats.heroesSelectPanel = picker;
    roster.heroDetail = sheet;
    sheet.heroSelect = seats;
    sheet.heroesSelect = picker;
    sheet.knightManagePanel = roster;
    // The hire panel is not built here but looked up, so it has to exist before this call. If it
    // is not found, both `hirePanel` references stay unset.
    if (auto* hire = canvas.engine().findObjectOfType<KVHirePanel>(true)) {
        picker.hirePanel = *hire;
        roster.hirePanel = *hire;
    }
    bindGrowthPicker(picker, growth);
    // The dancer and tamer quests take their own choices when they open the picker.
    picker.receivers[size_t(ZNConstants::KnightSelectType::NewClass)] = [&engine = canvas.engine()](int hash, ZNSingleItem&) {
        // The hooks are fetched from the engine when a knight is chosen, not while the screens are
        // built. Only the hashcode is passed on; the tapped cell is ignored.
        NewClassUnlockPanel::hooks(engine).tavernKnightChosen(hash);
    };
    // Reaches only the panels that exist at this moment, here and in the next loop. A dancer or
    // tamer panel created later would have to be given the picker by its builder.
    for (auto* dancer : canvas.engine().findObjectsOfType<DancerUnlockPanel>(true)) dancer->heroesSelectPanel = picker;
    for (auto* tamer : canvas.engine().findObjectsOfType<KVTamerPanel>(true)) tamer->heroesSelectPanel = picker;
}

// The leading `::` is needed: a plain name would find this two-argument function first and hide
// the three-argument one in the unnamed namespace. Cells made this way have no empty face.
ZNSingleItem& knightui::knightCell(Node row, int i) { return ::knightCell(row, i, false); }
