/*
 * Builds the skill temple screen in code and runs it: a row of career tabs, a grid of nodes and
 * one detail pane that the nodes share. open finds or builds the temple, then selects a career,
 * refreshes the nodes and taps the first one. A tab tap repeats those three steps through
 * KVSingleCareer. The order matters, because the nodes read careerType from here and the detail
 * depends on the state they work out.
 */
#include "skills/temple/KVSkillTemple.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "skills/temple/KVSingleTemple.h"
#include "skills/temple/KVTempleDetail.h"

#include <string>

namespace ui = platform::ui;
using platform::Color;

// A node's type and a tab's career are simply their index, so both lists must stay in enum order.
// The size checks and null checks let a partly filled temple pass.
void KVSkillTemple::initTemple() {
    for (int i = 0; i < kNodes && size_t(i) < temples.size(); ++i)
        if (auto* node = temples[size_t(i)].get()) {
            node->templeType = ZNTempleType(i);
            node->initTemple();
        }
    for (int i = 0; i < kCareers && size_t(i) < careerItems.size(); ++i)
        if (auto* tab = careerItems[size_t(i)].get()) {
            tab->career = ZNConstants::CareerType(i);
            tab->initCareer();
        }
}

// Stores the career and marks the tabs, but leaves the nodes as they were; initTemple has to
// follow to show the new career.
void KVSkillTemple::selectCareer(ZNConstants::CareerType career) {
    careerType = career;
    for (auto& ref : careerItems)
        if (auto* tab = ref.get()) {
            if (tab->career == career) tab->initSelectState();
            else tab->initUnSelectState();
        }
}

// Goes through the node's own tap handler, so the detail pane is filled just as by a real tap.
void KVSkillTemple::tapFirstTemple() {
    if (!temples.empty() && temples.front()) temples.front()->BtnTapped();
}

void KVSkillTemple::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }

void KVSkillTemple::infoBtnTapped() {
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T("InfoSkillHint"), 902);
}

void KVSkillTemple::open(platform::Engine& engine) {
    KVSkillTemple* temple = engine.findObjectOfType<KVSkillTemple>(true);
    // A temple that is found is reused, so its tabs and nodes are not built a second time.
    if (!temple) temple = &build(engine);
    UIEffectManager::Instance().showAnimFadeIn(temple->gameObject());
    // Every opening starts again at Soldier, whatever career was shown before.
    temple->selectCareer(ZNConstants::CareerType::Soldier);
    temple->initTemple();
    temple->tapFirstTemple();
}

namespace {
// Node places: three rows of three, the stat nodes above the skill nodes.
constexpr float kNodeX[] = {-300, 0, 300, -300, 0, 300, -300, 0, 300};
// build indexes both arrays by node number, so each needs at least kNodes entries. Node 4 is at x
// 0, y 300, the middle of the second row.
constexpr float kNodeY[] = {550, 550, 550, 300, 300, 300, 50, 50, 50};
// KVSingleTemple picks its icon with the type's number as the index, so this order must follow
// ZNTempleType.
const std::vector<std::string> kStatIcons{"Sprites/Temple/dodge", "Sprites/Temple/criDmg", "Sprites/Temple/cri",
                                          "Sprites/Temple/hp",    "Sprites/Temple/str",    "Sprites/Temple/mgDmg"};

// Has to run before the nodes are built, since they copy temple.templeDetail and the selection
// marker is stored through it.
void buildDetail(ui::Node root, KVSkillTemple& temple) {
    ui::Node pane = ui::node(root.object(), "TempleDetail").size(1100, 700).at(0, -550);
    auto& d = pane.add<KVTempleDetail>();
    temple.templeDetail = &d;
    d.skillTemple = &temple;
    // Makes one centred, empty text line at height y. The text object belongs to the pane, so the
    // returned pointer stays valid after this function.
    auto line = [&](const char* name, float y, float size) {
        platform::Text& t = ui::text(pane.object(), name, "", size, platform::TextAnchor::MiddleCenter,
                                     Color::white(), {1000, 90});
        ui::Node(t.gameObject()).at(0, y);
        return &t;
    };
    d.itemName = line("itemName", 280, 44);
    d.levelText = line("levelText", 200, 36);
    d.itemDes = line("itemDes", 100, 32);
    d.itemNextDes = line("itemNextDes", 10, 32);
    d.UpgradeHintText = line("UpgradeHintText", -80, 28);
    d.coinTypeImg = &ui::node(pane.object(), "coinTypeImg").size(70, 70).at(-120, -180).image();
    d.buyPriceText = line("buyPriceText", -180, 40);
    platform::Ref<KVTempleDetail> ref(&d);
    d.buyBtn = &ui::button(pane.object(), "BuyButton", ZNGameManager::T("TempleUpgrade"), [ref] {
        if (ref) ref->upgradeBtnTapped();
    }, {300, 110}).gameObject();
    ui::Node(*d.buyBtn).at(0, -290);
}
}  // namespace

KVSkillTemple& KVSkillTemple::build(platform::Engine& engine) {
    ui::Node canvas = ui::canvas(engine, "SkillTempleCanvas", 40);
    ui::Node root = ui::panel(canvas.object(), "SkillTemple", {1200, 2100}, Color::rgba8(28, 24, 44, 240));
    auto& temple = root.add<KVSkillTemple>();
    platform::Ref<KVSkillTemple> self(&temple);
    ui::Node(ui::button(root.object(), "CloseButton", ZNGameManager::T("ac_close"), [self] {
        if (self) self->closeBtnTapped();
    }, {160, 100}).gameObject()).anchor(1, 1).at(-100, -60);
    ui::Node(ui::button(root.object(), "InfoButton", "?", [self] {
        if (self) self->infoBtnTapped();
    }, {100, 100}).gameObject()).anchor(0, 1).at(80, -60);

    ui::Node tabs = ui::node(root.object(), "Careers").size(1200, 180).at(0, 850);
    for (int i = 0; i < kCareers; ++i) {
        platform::Button& b = ui::button(tabs.object(), "Career" + std::to_string(i), "", {}, {88, 88});
        // Tabs are 88 wide and 90 apart, which leaves a gap of 2. Tab 0 is at -540 and tab 3 at
        // 270 - 540 = -270.
        ui::Node(b.gameObject()).at(float(i) * 90 - 540, 0);
        auto& tab = b.gameObject().addComponent<KVSingleCareer>();
        tab.career = ZNConstants::CareerType(i);
        tab.icon = &ui::node(b.gameObject(), "icon").size(70, 70).image();
        // Each tab gets the whole icon list because initCareer indexes it by career, not by tab.
        for (int c = 0; c < kCareers; ++c) tab.iconSps.push_back("Sprites/CareerIcon/career" + std::to_string(c));
        tab.selectAnim = &ui::node(b.gameObject(), "selectAnim").size(92, 8).at(0, -50).image({}, Color::white()).gameObject();
        platform::Ref<KVSingleCareer> t(&tab);
        b.onClick.addListener([t] {
            if (t) t->selectSkillTempleBtnTapped();
        });
        temple.careerItems.emplace_back(&tab);
    }
    buildDetail(root, temple);

    ui::Node nodes = ui::node(root.object(), "Nodes").size(1100, 800);
    platform::Image& marker = ui::node(nodes.object(), "selectedAnim").size(190, 190).image({}, Color::rgba8(255, 255, 255, 70));
    // The marker is 190 wide against 160 for a node, so it must not take taps meant for the
    // buttons.
    marker.raycastTarget = false;
    temple.templeDetail->selectedAnim = &marker.gameObject();
    for (int i = 0; i < kNodes; ++i) {
        platform::Button& b = ui::button(nodes.object(), "Node" + std::to_string(i), "", {}, {160, 160});
        ui::Node(b.gameObject()).at(kNodeX[i], kNodeY[i]);
        auto& node = b.gameObject().addComponent<KVSingleTemple>();
        node.skillSps = kStatIcons;
        node.skillTemple = &temple;
        // All nodes point to the same pane, so tapping one replaces what another has shown there.
        node.templeDetail = temple.templeDetail;
        node.iconImg = &ui::node(b.gameObject(), "iconImg").size(120, 120).image();
        node.arrow1 = &ui::node(b.gameObject(), "arrow1").size(30, 60).at(-40, 110).image("Sprites/Temple/arrow");
        node.arrow2 = &ui::node(b.gameObject(), "arrow2").size(30, 60).at(40, 110).image("Sprites/Temple/arrow");
        node.lockImg = &ui::node(b.gameObject(), "lockImg").size(70, 70).image("Sprites/Temple/lock").gameObject();
        platform::Ref<KVSingleTemple> n(&node);
        b.onClick.addListener([n] {
            if (n) n->BtnTapped();
        });
        // Added in index order, as initTemple gives each node its type by its place in this list.
        temple.temples.emplace_back(&node);
    }
    // The temple is returned hidden and not yet filled; open fades it in and runs the first
    // refresh.
    root.object().setActive(false);
    return temple;
}
