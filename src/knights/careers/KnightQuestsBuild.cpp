// The layouts of the new-career hub "NewClassUnlockPanel" and the two quests it opens,
// "DancerUnlockPanel" and "TamerPanel", all closed. Built before the knight picker so
// that the picker opens over them.
#include "battle/figures/CharacterModelController.h"
#include "battle/figures/UIModel.h"
#include "knights/careers/DancerDressItem.h"
#include "knights/careers/DancerUnlockPanel.h"
#include "knights/careers/DressSingleMaterial.h"
#include "knights/careers/KVSingleStructure.h"
#include "knights/growth/KVSingleTrainItem.h"
#include "knights/hire/KVSummonBuild.h"
#include "knights/careers/KVTamerPanel.h"
#include "knights/careers/KVTamerQuest.h"
#include "knights/roster/KnightPanelsBuild.h"
#include "knights/careers/NewClassUnlockPanel.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "shell/controls/KVScreenHelpers.h"
#include "shell/game/ZNGameManager.h"

#include <functional>
#include <string>

namespace ui = platform::ui;
using platform::Color;
using ui::Node;
using namespace knightui;
using Career = ZNConstants::CareerType;

namespace {
// Joins a stem and an index into an object name, sprite path or text term: n("Tab", 2) gives
// "Tab2".
std::string n(const char* stem, int i) { return stem + std::to_string(i); }

// The tab row and pages every quest panel has: "Tab<i>" with a "Lock", "Page<i>".
template <class P> void tabsOf(Node root, P& panel) {
    // Works for both quest panels because they share these member and method names. One pass fills
    // tabBtn, tabBtnLockImage and tabs, so an index means the same tab in all three. The page
    // builders dereference tabs[0] to tabs[2], so this has to run before them.
    for (int i = 0; i < 3; ++i) {
        // Object names count from 0 and text terms from 1, so "Tab0" shows "QuestTab1". The lambda
        // copies i, as the loop variable is gone by the time of a tap.
        auto& tab = button(root, n("Tab", i), n("QuestTab", i + 1), -360.0f + 360.0f * float(i), 760,
                           call(panel, [i](P& p) { p.SelectBtnTapped(i); }), {320, 110});
        panel.tabBtn.emplace_back(tab.gameObject());
        Node lock = Node(tab.gameObject()).child("Lock").size(60, 60).at(120, 0);
        lock.image("Sprites/Knight/lock");
        panel.tabBtnLockImage.emplace_back(lock.object());
        Node page = root.child(n("Page", i)).size(1200, 1400).at(0, -60);
        // Page 0 is the one left visible, so the panel has a page showing before any tab is
        // tapped.
        page.active(i == 0);
        panel.tabs.emplace_back(page.object());
    }
    // Hangs on the root, not on a page, so one button serves the three tabs and its caption is
    // kept in enterBtnText to be changed, as RefreshTab3 does for the summon.
    platform::Button& enter = button(root, "EnterButton", "Summon", 0, -860, call(panel, [](P& p) { p.EnterBtnTapped(); }), {400, 120});
    panel.enterBtn = enter.gameObject();
    platform::Object& enterObject = enter.gameObject();
    // Takes the caption out of the finished button; the dereference relies on button() having put
    // a Text beneath it.
    panel.enterBtnText = *enterObject.getComponentInChildren<platform::Text>();
    button(root, "ReturnButton", "Return", -480, 880, call(panel, [](P& p) { p.ReturnBtnTapped(); }), {200, 100});
    button(root, "CloseButton", "X", 520, 880, call(panel, [](P& p) { p.CloseBtnTapped(); }), {140, 110});
    button(root, "InfoButton", "i", 300, 880, call(panel, [](P& p) { p.InfoBtn(); }), {110, 110});
    // Created after the pages and buttons so that it lies over them when opened. What the page
    // builders add later goes under the page nodes and so stays beneath it.
    Node info = ui::panel(root, "InfoPanel", {1000, 1200}, Color::rgba8(20, 22, 36, 250));
    label(info, "Text", 0, 0, 30, 900);
    button(info, "CloseButton", "X", 440, 540, call(panel, [](P& p) { p.CloseInfoPanelBtnTapped(); }), {110, 110});
    info.active(false);
    panel.infoPanel = info.object();
}

// Builds one material cell and wires its parts into the DressSingleMaterial, which is returned for
// the caller's list. Both the dress rows and the three needs of the dancer's second tab use it, so
// a change of size or layout here shows in both places.
DressSingleMaterial& requirementCell(Node parent, const std::string& name, float x, float y) {
    Node cell = parent.child(name).size(240, 280).at(x, y);
    auto& m = cell.add<DressSingleMaterial>();
    m.icon_img = cell.child("Icon").size(160, 160).at(0, 40).image("Sprites/empty");
    m.nameText = label(cell, "Name", 0, -70, 22, 240);
    m.countText = label(cell, "Count", 0, -110, 24, 240);
    // Made after the icon and texts and as large as the cell, so that it covers them while active.
    Node mask = cell.child("Mask").size(240, 280);
    mask.image("Sprites/Knight/mask");
    m.mask = mask.object();
    return m;
}

// Fills a scroll list with three dress rows, each holding a picture, four material buttons and a
// finish mark. The lists in the panel and in each dress are filled in loop order, so their indexes
// agree with k and i.
void buildDancerTab1(Node page, DancerUnlockPanel& panel) {
    auto& scroll = ui::scrollList(page, "Scroll", {1200, 1300}, true, 20);
    for (int k = 0; k < 3; ++k) {
        Node dressNode = ui::node(*scroll.content, n("Dress", k)).size(1150, 420);
        auto& dress = dressNode.add<DancerDressItem>();
        dress.panel = panel;
        dress.dressSpriteList = {n("Sprites/Dancer/dress_off", k), "", n("Sprites/Dancer/dress_on", k)};
        dress.dressImg = dressNode.child("Dress").size(300, 380).at(-420, 0).image(dress.dressSpriteList[0]);
        // The group holds the material buttons alone. The picture and the finish mark are children
        // of the row, so switching the group off leaves them in view.
        Node group = dressNode.child("group").size(820, 400).at(140, 0);
        dress.group = group.object();
        for (int i = 0; i < 4; ++i) {
            // Buttons stand at x -300, -100, 100 and 300. The i passed to MaterialBtnClick is also
            // the position in materialButtons and materialList, so the two lists must grow
            // together.
            auto& b = button(group, n("Material", i), "", -300.0f + 200.0f * float(i), 0,
                             call(dress, [i](DancerDressItem& d) { d.MaterialBtnClick(i); }), {190, 300});
            dress.materialButtons.emplace_back(b);
            // The cell is a child of its button, so it moves and hides with it.
            dress.materialList.emplace_back(requirementCell(Node(b.gameObject()), "Cell", 0, 0));
        }
        panel.tab1Items.emplace_back(dress);
        panel.tab1_FinishPosList.emplace_back(dressNode.child("FinishPos").size(160, 160).at(-420, 120).object());
    }
    Node bonus = page.child("BonusPanel").size(1000, 120).at(0, -640);
    // Both amounts are constants, so the text is written once here and no reference to the label
    // is kept.
    label(bonus, "Text", 0, 0, 28, 1000).text = "X" + std::to_string(DancerUnlockPanel::kTab1Gems) + "  X" +
                                                 std::to_string(DancerUnlockPanel::kTab1Coins);
    panel.tab1BonusPanel = bonus.object();
}

// Lays out the three needs at x -380, 0 and 380, with the dialog and the gift footer below. The
// gift labels are created without text here and kept in the panel to be filled.
void buildDancerTab2(Node page, DancerUnlockPanel& panel) {
    for (int i = 0; i < 3; ++i) {
        auto& cell = requirementCell(page, n("Need", i), -380.0f + 380.0f * float(i), 300);
        // The first need alone gets a row of three small dress icons, at x -70, 0 and 70 near its
        // top edge.
        if (i == 0) {
            Node group = Node(cell.gameObject()).child("group").size(240, 40).at(0, 120);
            for (int d = 0; d < 3; ++d) group.child(n("Dress", d)).size(60, 40).at(-70.0f + 70.0f * float(d), 0).image("Sprites/Dancer/dress_icon");
        }
        panel.tab2Items.emplace_back(cell);
    }
    panel.tab2_dialogText = label(page, "Dialog", 0, -100, 30, 1000);
    Node footer = page.child("footer").size(1000, 120).at(0, -400);
    panel.tab2Footer = footer.object();
    panel.tab2Gift2Num = label(footer, "Gift2Num", -200, 0, 30, 300);
    panel.tab2Gift3Num = label(footer, "Gift3Num", 200, 0, 30, 300);
    panel.tab2_FinishPos = page.child("FinishPos").size(160, 160).at(400, 500).object();
}

// Top to bottom: the figures, the progress bar, the dialog, five knight slots, the two action
// buttons and the gift counts. Figures start at x -450 and stand 180 apart, so raising kFigures
// extends the row to the right and does not recentre it.
void buildDancerTab3(Node page, DancerUnlockPanel& panel) {
    for (int i = 0; i < DancerUnlockPanel::kFigures; ++i) {
        Node seat = page.child(n("Figure", i)).size(160, 240).at(-450.0f + 180.0f * float(i), 480);
        auto& model = seat.add<UIModel>();
        // The controller is added to the seat's own object, 100 below the centre, and UIModel
        // keeps the reference to it.
        model.model = figureSeat(seat, -100).addComponent<CharacterModelController>();
        panel.tab3_modeles.emplace_back(model);
    }
    Node bar = page.child("Progress").size(900, 50).at(0, 260);
    bar.image("Sprites/Knight/progress_bg");
    // progressImage is the fill, not the bar behind it. The label comes after the fill so that the
    // text lies over it.
    panel.progressImage = bar.child("Fill").size(900, 50).image("Sprites/Knight/progress_fill");
    panel.progressText = label(bar, "ProgressText", 0, 0, 28, 900);
    panel.tab3_dialog = label(page, "Dialog", 0, 160, 28, 1000);
    Node slots = page.child("Slots").size(1200, 240).at(0, -20);
    // Despite its name, addButton is the node holding all five slots, so hiding it hides the whole
    // row.
    panel.addButton = slots.object();
    for (int i = 0; i < 5; ++i) {
        // Adding is addressed by slot index, removing by the knight's hash, so the remove callback
        // needs no slot number.
        auto& slot = teamSlot(slots, n("Slot", i), -400.0f + 200.0f * float(i), 0,
                              call(panel, [i](DancerUnlockPanel& p) { p.AddHeroBtnTapped(i); }));
        // removeHero hands over a hash, for which the call() lambdas here have no parameter, so
        // the Ref and its test are written out.
        platform::Ref<DancerUnlockPanel> self(panel);
        slot.removeHero = [self](int hash) {
            if (auto* p = self.get()) p->RemoveHero(hash);
        };
        panel.heroes.emplace_back(slot);
    }
    button(page, "SendButton", "SendKnight", -220, -260, call(panel, [](DancerUnlockPanel& p) { p.SendKnightBtnTapped(); }),
           {360, 110});
    button(page, "UseStoneButton", "UseElfStone", 220, -260, call(panel, [](DancerUnlockPanel& p) { p.UseStoneBtnTapped(); }),
           {360, 110});
    panel.tab3Gift1Num = label(page, "Gift1Num", -200, -420, 30, 300);
    panel.tab3Gift2Num = label(page, "Gift2Num", 200, -420, 30, 300);
    panel.tab3_FinishPos = page.child("FinishPos").size(160, 160).at(400, 600).object();
}

// The hub must exist already, as the panel keeps a reference to it. The root is switched off last,
// once the pages are filled.
DancerUnlockPanel& buildDancerPanel(Node canvas, NewClassUnlockPanel& hub) {
    Node root = screen(canvas, "DancerUnlockPanel");
    auto& panel = root.add<DancerUnlockPanel>();
    panel.hereSelectPanel = hub;
    tabsOf(root, panel);
    buildDancerTab1(Node(*panel.tabs[0].get()), panel);
    buildDancerTab2(Node(*panel.tabs[1].get()), panel);
    buildDancerTab3(Node(*panel.tabs[2].get()), panel);
    root.active(false);
    return panel;
}

// Places five structures in rows of three. The remainder gives the column and the integer division
// the row, so the division must stay inside the cast: i = 4 lands in column 1, row 1, at x 0 and y
// -80.
void buildTamerTab1(Node page, KVTamerPanel& panel) {
    for (int i = 0; i < 5; ++i) {
        Node s = page.child(n("Structure", i)).size(360, 420).at(-380.0f + 380.0f * float(i % 3), 380 - 460.0f * float(i / 3));
        auto& structure = s.add<KVSingleStructure>();
        structure.panel = panel;
        // The button fills nearly the whole cell and carries the icon, texts and mask as children,
        // so a tap on them belongs to the structure. The tap goes to the KVSingleStructure, which
        // reaches the panel through its own reference.
        auto& b = button(s, "Button", "", 0, 0, call(structure, [](KVSingleStructure& st) { st.MaterialBtnClick(); }),
                         {340, 400});
        Node cell(b.gameObject());
        auto& m = cell.add<KVStructureMaterial>();
        m.button = b;
        m.iconImg = cell.child("Icon").size(200, 200).at(0, 60).image("Sprites/empty");
        m.nameText = label(cell, "Name", 0, -90, 24, 340);
        m.countText = label(cell, "Count", 0, -140, 26, 340);
        Node mask = cell.child("Mask").size(340, 400);
        mask.image("Sprites/Knight/mask");
        m._mask = mask.object();
        structure.material = m;
        // A child of the structure rather than of the button, so it can stay visible with the
        // button hidden.
        Node built = s.child("CompleteImg").size(200, 200).at(0, 60);
        built.image("Sprites/Tamer/structure_built");
        structure.CompleteImg = built.object();
        panel.tab1Items.emplace_back(structure);
    }
    Node bonus = page.child("BonusPanel").size(1000, 120).at(0, -640);
    label(bonus, "Text", 0, 0, 28, 1000).text =
        "X" + std::to_string(KVTamerPanel::kTab1Gems) + "  X" + std::to_string(KVTamerPanel::kTab1Coins);
    panel.tab1BonusPanel = bonus.object();
    panel.tab1_FinishPos = page.child("FinishPos").size(160, 160).at(400, 600).object();
}

// Three quest rows at y 400, 100 and -200. Only the parts are wired here: questIndex stays 0 and
// the texts stay unfilled until QuestInit is called with the row's index, which should be its
// position in tab2Items.
void buildTamerTab2(Node page, KVTamerPanel& panel) {
    for (int i = 0; i < 3; ++i) {
        Node q = page.child(n("Quest", i)).size(1100, 260).at(0, 400 - 300.0f * float(i));
        auto& quest = q.add<KVTamerQuest>();
        quest.titleText = label(q, "Title", 0, 80, 32, 1000);
        quest.infoText = label(q, "Info", 0, 20, 26, 1000);
        Node bar = q.child("Progress").size(900, 40).at(0, -60);
        bar.image("Sprites/Knight/progress_bg");
        // QuestInit sets the fillAmount of this image; the bar behind it keeps its full width.
        quest.progressImg = bar.child("Fill").size(900, 40).image("Sprites/Knight/progress_fill");
        panel.tab2Items.emplace_back(quest);
        panel.tab2_FinishPosList.emplace_back(q.child("FinishPos").size(120, 120).at(480, 60).object());
    }
    panel.tab2Gift2Num = label(page, "Gift2Num", -200, -520, 30, 300);
    panel.tab2Gift3Num = label(page, "Gift3Num", 200, -520, 30, 300);
}

// The knight slot, the strength and entry texts and both dungeon buttons hang on one node,
// tab3_go. RefreshTab3 hides that node from step 3 on, while the gift counts and the finish mark
// are on the page itself and remain.
void buildTamerTab3(Node page, KVTamerPanel& panel) {
    Node go = page.child("Dungeon").size(1200, 900).at(0, 200);
    panel.tab3_go = go.object();
    // The same slot as in the dancer's team, but a single one: AddHeroBtnTapped ignores the 0 it
    // gets, and the remove callback drops the hash.
    auto& slot = teamSlot(go, "SelectHero", 0, 200, call(panel, [](KVTamerPanel& p) { p.AddHeroBtnTapped(0); }));
    platform::Ref<KVTamerPanel> self(panel);
    slot.removeHero = [self](int) {
        if (auto* p = self.get()) p->RemoveHero();
    };
    panel.selectHero = slot;
    panel.tab3_FightText = label(go, "FightText", 0, -20, 28, 1000);
    panel.tab3_remainTimeText = label(go, "RemainTimeText", 0, -120, 28, 1000);
    panel.tab3_enterDungeonBtn =
        button(go, "EnterDungeonButton", "EnterDungeon", 0, -260, call(panel, [](KVTamerPanel& p) { p.EnterDungeon(); }),
               {400, 120}).gameObject();
    panel.tab3_infoButton =
        button(go, "DungeonInfoButton", "i", 300, -260, call(panel, [](KVTamerPanel& p) { p.DungeonInfoBtn(); }),
               {110, 110}).gameObject();
    // Attached to the page, not to tab3_go, and created after it so that it opens over the dungeon
    // controls. Its text does not change, so it is set once here.
    Node info = ui::panel(page, "DungeonInfoPanel", {1000, 1000}, Color::rgba8(20, 22, 36, 250));
    label(info, "Text", 0, 0, 30, 900).text = ZNGameManager::T("TamerDungeonInfo");
    button(info, "CloseButton", "X", 440, 440, call(panel, [](KVTamerPanel& p) { p.CloseDungeonInfoPanelBtnTapped(); }),
           {110, 110});
    info.active(false);
    panel.tab3_infoPanel = info.object();
    panel.tab3Gift2Num = label(page, "Gift2Num", -200, -420, 30, 300);
    panel.tab3Gift3Num = label(page, "Gift3Num", 200, -420, 30, 300);
    panel.tab3_FinishPos = page.child("FinishPos").size(160, 160).at(400, 600).object();
}

KVTamerPanel& buildTamerPanel(Node canvas, NewClassUnlockPanel& hub) {
    Node root = screen(canvas, "TamerPanel");
    auto& panel = root.add<KVTamerPanel>();
    panel.hereSelectPanel = hub;
    // Creates the pages that the next three calls dereference, so it has to stay first.
    tabsOf(root, panel);
    buildTamerTab1(Node(*panel.tabs[0].get()), panel);
    buildTamerTab2(Node(*panel.tabs[1].get()), panel);
    buildTamerTab3(Node(*panel.tabs[2].get()), panel);
    root.active(false);
    return panel;
}

// "New" over the dancer once the save has reached the dancer's edition or a later one,
// over the tamer once it has reached the tamer's.
void editionMark(Node careerButton, Career career) {
    auto& text = label(careerButton, "EditionMark", 90, 60, 26, 120);
    text.color = Color::rgba8(255, 214, 90);
    auto& helper = text.gameObject().addComponent<KVVersionHelper>();
    // The dancer's label gets both flags and the tamer's only Tamer_Active, which is how one
    // helper serves the two rules.
    helper.dancer_Active = career == Career::Dancer;
    helper.Tamer_Active = true;
    helper.dancerText = helper.tamerText = "New";
}

NewClassUnlockPanel& buildHub(Node canvas) {
    Node root = screen(canvas, "NewClassUnlockPanel");
    auto& hub = root.add<NewClassUnlockPanel>();
    hub.bg = root.child("Background").size(1100, 900).at(0, 350).image("Sprites/NewClass/bg_9");
    // The array sets the order from left to right, at x -420, -140, 140 and 420. The career's
    // numeric value goes into the object name, the background path and the tap, so changing the
    // enum values would also change which sprites are asked for.
    const Career careers[] = {Career::Assassin, Career::Pugilist, Career::Dancer, Career::Tamer};
    for (int i = 0; i < 4; ++i) {
        const int id = int(careers[i]);
        hub.careerBg[careers[i]] = n("Sprites/NewClass/bg_", id);
        auto& b = button(root, n("Career", id), NewClassUnlockPanel::careerName_(careers[i]), -420.0f + 280.0f * float(i),
                         -320, call(hub, [id](NewClassUnlockPanel& h) { h.SelectClassBtnTapped(id); }), {260, 120});
        // Ten units larger than the button each way, which leaves a rim of five around it. It is
        // stored by career, so the hub can switch one highlight without knowing button positions.
        Node highlight = Node(b.gameObject()).child("Select").size(270, 130);
        highlight.image("Sprites/Knight/seat_select");
        hub.selectBg[careers[i]] = highlight.object();
        if (careers[i] == Career::Dancer || careers[i] == Career::Tamer) editionMark(Node(b.gameObject()), careers[i]);
    }
    hub.careerName = label(root, "CareerName", 0, -120, 40, 1000);
    hub.description = label(root, "Description", 0, -480, 28, 1000);
    hub.tip = label(root, "Tip", 0, -600, 26, 1000);
    hub.upgradeBtn = button(root, "UpgradeButton", "LevelUp", 300, -760,
                            call(hub, [](NewClassUnlockPanel& h) { h.UpgradeBtnTapped(); }), {320, 110}).gameObject();
    button(root, "EnterButton", "GoToQuest", -300, -760, call(hub, [](NewClassUnlockPanel& h) { h.EnterBtnTapped(); }),
           {320, 110});
    button(root, "CloseButton", "X", 520, 880, call(hub, [](NewClassUnlockPanel& h) { h.CloseBtnTapped(); }), {140, 110});
#ifdef VANTORELS_DEV_TOOLS
    // Built only with the dev define; without it DebugBtn is not assigned here, so code that uses
    // it has to test the reference.
    hub.DebugBtn = button(root, "DebugButton", "DEBUG", -480, 880,
                          call(hub, [](NewClassUnlockPanel& h) { h.DebugBtnTapped(); }), {200, 100}).gameObject();
#endif
    root.active(false);
    return hub;
}
}  // namespace

// A knight slot: a face, or the add button while empty.
KVSingleTrainItem& knightui::teamSlot(Node parent, const std::string& name, float x, float y, std::function<void()> onAdd) {
    // Shared by the dancer's five slots and the tamer's single one. The caller supplies the add
    // action here and assigns removeHero on the returned item afterwards.
    Node slot = ui::panel(parent, name, {180, 220}, Color::rgba8(46, 54, 80));
    slot.at(x, y);
    auto& item = slot.add<KVSingleTrainItem>();
    Node frame = slot.child("Frame").size(160, 160).at(0, 20);
    item.frameImg = frame.image("Sprites/Frame/rarityFrame1");
    item.itemImg = figureSeat(frame, -60);
    item.careerImg = slot.child("CareerIcon").size(40, 40).at(-60, 80).image("Sprites/empty");
    item.levelText = label(slot, "Level", 50, 80, 22, 80);
    item.nameText = label(slot, "Name", 0, -90, 20, 180);
    // Has the frame's size and position, so an empty slot can be tapped anywhere on its face.
    // onAdd is moved into the button and must not be used after this line.
    item.addBtn = button(slot, "AddButton", "+", 0, 20, std::move(onAdd), {160, 160}).gameObject();
    item.removeBtn = button(slot, "RemoveButton", "-", 60, -40, call(item, [](KVSingleTrainItem& s) {
                                s.removeBtnTapped();
                            }), {60, 60}).gameObject();
    // A new slot is empty, so it starts with the add button shown and the remove button hidden.
    item.removeBtn->setActive(false);
    return item;
}

// The hub comes first because both quest panels take a reference to it; their objects are then
// entered in classPanels by career. Assassin and Pugilist have buttons in the hub but get no panel
// here.
void buildNewClassPanels(platform::Object& canvas) {
    auto& hub = buildHub(Node(canvas));
    hub.classPanels[Career::Dancer] = buildDancerPanel(Node(canvas), hub).gameObject();
    hub.classPanels[Career::Tamer] = buildTamerPanel(Node(canvas), hub).gameObject();
}
