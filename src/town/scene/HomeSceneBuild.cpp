// The town's layout: the scrolling map with its lock icons, the kingdom banner, the
// progress and counts, the video buttons and the top bar. Objects that tests and later
// parts reach have fixed names under "HomeCanvas".
#include "rules/ZNPlayScenes.h"
#include "items/ItemPanelsBuild.h"
#include "knights/hire/KVHirePanelBuild.h"
#include "knights/hire/KVSummonBuild.h"
#include "knights/roster/KnightPanelsBuild.h"
#include "platform/engine/engine.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "rules/ZNDataManager.h"
#include "shell/controls/KVScreenHelpers.h"
#include "shell/pages/KVSettingPanel.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeSceneParts.h"
#include "town/scene/KVHomeSkin.h"
#include "town/scene/KVSingleLock.h"
#include "town/scene/KVSharePanel.h"
#include "town/scene/TownMap.h"
#include "town/scene/ZNHomeHooks.h"
#include "town/scene/ZNHomeScene.h"

namespace ui = platform::ui;
using platform::Color;

namespace {
using townmap::kGroundHeight;
using townmap::kGroundWidth;

void place(ui::Node n, float x, float y) { n.at(x, y); }
} // namespace

// Creates the scene component and the canvas, then runs the part builders in an order that matters
// twice: later parts use what earlier ones stored in parts or in the scene, and later siblings on
// the canvas are drawn over earlier ones.
void buildHomeScene(platform::Engine& e) {
    ZNDataManager::Instance();
    auto& home = e.createObject("HomeScene").addComponent<ZNHomeScene>();
    ui::Node canvas = ui::canvas(e, "HomeCanvas");
    canvas.add<IPhoneXCanvasHelper>();
    ui::panel(canvas, "Background", {1242, 2280}, Color::rgba8(58, 92, 70)).stretch();
    // The canvas stands in as the ground until buildHomeMap sets the real one, so a part that uses
    // parts.ground has to come after it.
    HomeSceneParts parts{e, canvas, home, canvas};
    buildHomeMap(parts);
    // Collects the tiles that buildHomeMap has just made, finding them by name.
    buildHomeScenery(parts);
    buildHomeBanner(parts);
    buildHomeInfo(parts);
    buildHomeVideoButtons(parts);
    buildHomeButtons(parts);
    buildRebirthWidgets(parts);
    // A widget of the town like the buttons: the panels that open over the town lie over it.
    buildMainTarget(parts);
    buildHomePanels(parts);
    buildSharePanel(parts);
    buildRebirthPanels(parts);
    buildElfStore(parts);
    buildDecorationPanel(parts);
    buildDispatchPanels(parts);
    buildJobsPanel(parts);
    buildAchievementPanel(parts);
    buildTargetPanel(parts);
    buildCongressPanel(parts);
    buildDimensionBoss(parts);
    // Below the knight picker, which opens over it.
    buildFightingTavern(parts);
    buildHirePanel(canvas);
    buildSummonPanel(canvas);
    buildNewClassPanels(canvas);
    buildKnightPanels(canvas);
    buildItemPanels(canvas);
    ZNHomeHooks::of(e).buildShopPanels(home, canvas.object());
    // Comes after the shop panels. Taps built earlier that need the bar look it up when they run.
    buildHomeTopBar(parts);
    buildHomeBadges(parts);
    linkHomeBadges(parts);
    buildSignUpPanel(parts);
    buildFieldPanel(parts);
    buildActivityPanel(parts);
    buildOldGodPanel(parts);
    buildShadowHall(parts);
    linkTownGoals(parts);
    layoutTownMap(parts);
    buildTutorial(parts);
    addPlaySceneSavers(e);
}

// Builds the scrolling map, its tiles and lock icons, and the two hint arrows. It also sets
// p.ground, on which later parts put their own objects.
void buildHomeMap(HomeSceneParts& p) {
    ZNHomeScene& home = p.home;
    auto& map = ui::scrollList(p.canvas, "Map", {townmap::kMapWidth, kGroundHeight}, false, 0);
    home.scrollRectHome = map;
    ui::Node ground = ui::node(*map.content, "Ground").size(kGroundWidth, kGroundHeight);
    // The ground is the scenery's tiles, each a stretch of the path; the skin of the
    // dimension picks their picture.
    ground.image({}, Color::rgba8(0, 0, 0, 0)); // what a drag of the map lands on
    for (int t = 0; t < townmap::kTiles; ++t) {
        // buildHomeScenery looks these names up from 0 and stops at the first one missing, so the
        // numbers must run without a gap.
        ui::Node tile = ground.child("Scenery" + std::to_string(t)).size(townmap::kTileWidth, kGroundHeight);
        // Positions count from the ground's centre. Tile 0 starts kFirstTile from the left edge,
        // and half a width more gives its centre; each further tile is one full width on, so
        // neighbours touch without a gap.
        tile.at(-kGroundWidth / 2 + townmap::kFirstTile + townmap::kTileWidth / 2 + float(t) * townmap::kTileWidth, 0);
        // Shows dimension 0 until the skin applies the player's own. Tiles take no raycasts, which
        // leaves drags to the ground's clear image.
        tile.image(KVHomeSkin::scenerySprite(0)).raycastTarget = false;
    }
    p.ground = ground;
    for (int i = 0; i < int(KVSingleLock::kLockLevels.size()); ++i) {
        ui::Node icon = ground.child("Lock" + std::to_string(i)).size(170, 170);
        // Ten locks to a row, 320 apart. Lock 13 is in column 3, 160 + 960 = 1120 from the
        // ground's left edge, in the lower row at -260. Past 20 locks, the lower row's places
        // would be used again.
        place(icon, -kGroundWidth / 2 + 160 + float(i % 10) * 320, i < 10 ? 260 : -260);
        auto& lock = icon.add<KVSingleLock>();
        ui::Node closed = icon.child("LockImg").size(110, 130);
        closed.image("Sprites/Home/lock");
        ui::Node fresh = icon.child("NewImg").size(90, 60).at(60, 70);
        fresh.image("Sprites/Home/new_mark");
        ui::text(icon, "Level", "LV." + std::to_string(KVSingleLock::kLockLevels[size_t(i)]), 30)
            .gameObject().transform.anchoredPosition = {0, -110};
        lock.lockImg = closed.object();
        lock.newImg = fresh.object();
        // Added in the order of kLockLevels, so the locks in the list follow the order of their
        // levels.
        home.locks.emplace_back(lock);
    }
    // The arrows hang on the canvas and not on the ground, so they stay at the screen's sides
    // while the map scrolls.
    ui::Node left = p.canvas.child("LeftArrow").size(90, 140).anchor(0, 0.5f).at(70, -150);
    left.image("Sprites/Home/arrow_left");
    ui::Node right = p.canvas.child("RightArrow").size(90, 140).anchor(1, 0.5f).at(-70, -150);
    right.image("Sprites/Home/arrow_right");
    home.leftArrow = left.object();
    home.rightArrow = right.object();
    platform::Ref<ZNHomeScene> self(home);
    // The scroll position passed in is ignored; the scene works out the arrows itself. The Ref
    // turns the call into nothing once the scene is gone.
    map.onValueChanged.addListener([self](platform::Vec2) {
        if (auto* h = self.get()) h->refreshHintArrows();
    });
}

void buildHomeBanner(HomeSceneParts& p) {
    ZNHomeScene& home = p.home;
    platform::Ref<ZNHomeScene> self(home);
    // The share panel is built after the banner, so it is read from the scene at the tap, and a
    // tap without one does nothing.
    auto& banner = ui::button(p.canvas, "Banner", "", [self] {
        if (auto* h = self.get())
            if (auto* card = h->sharePanel.get()) card->showSharePanel();
    }, {1100, 300}, Color::rgba8(40, 50, 80, 230));
    ui::Node b(banner.gameObject());
    // Hung by its top edge 160 below the canvas top. At 300 high it ends at 460, which leaves 20
    // before the info block at 480.
    b.anchor(0.5f, 1).pivot(0.5f, 1).at(0, -160);
    ui::Node portrait = b.child("Portrait").size(220, 220).at(-400, 0);
    home.portraitImg = portrait.image("Sprites/Home/portrait_male");
    home.portraitSps = {"Sprites/Home/portrait_male", "Sprites/Home/portrait_female"};
    auto label = [&](const char* name, float x, float y, float size) -> platform::Text& {
        auto& t = ui::text(b, name, "", size, platform::TextAnchor::MiddleLeft, Color::white(), {520, 60});
        t.gameObject().transform.anchoredPosition = {x, y};
        return t;
    };
    home.kingdomNameText = label("NameText", 40, 90, 46);
    home.kingdomLvText = label("LevelText", 40, 30, 36);
    home.kingdomTitleText = label("TitleText", 40, -30, 36);
    ui::Node back = b.child("ProgressBack").size(520, 30).at(40, -95);
    back.image({}, Color::rgba8(20, 20, 30));
    // Anchor and pivot lie on the left edge, so a change of width or scale keeps the left end in
    // place. 520 is the full width of the track behind it.
    ui::Node fill = back.child("Progress").anchor(0, 0.5f).pivot(0, 0.5f).size(520, 30);
    fill.image({}, Color::rgba8(240, 200, 60));
    home.kingdomProgress = fill.object();
    ui::Node anim = b.child("UpgradeAnim").size(120, 120).at(420, 0);
    anim.image("Sprites/Home/upgrade_due");
    home.upgradeAnim = anim.object();
}

void buildHomeInfo(HomeSceneParts& p) {
    ZNHomeScene& home = p.home;
    ui::Node info = ui::node(p.canvas, "Info").anchor(0.5f, 1).pivot(0.5f, 1).size(1100, 220).at(0, -480);
    auto line = [&](const char* name, float y) -> platform::Text& {
        auto& t = ui::text(info, name, "", 34, platform::TextAnchor::MiddleLeft, Color::white(), {1000, 50});
        t.gameObject().transform.anchoredPosition = {0, y};
        return t;
    };
    home.levelProgressText = line("ProgressText", 80);
    ui::Node back = info.child("ProgressBack").size(1000, 24).at(0, 40);
    back.image({}, Color::rgba8(20, 20, 30));
    // Held at its left end like the banner's bar, with 1000 as the full width.
    ui::Node bar = back.child("ProgressBar").anchor(0, 0.5f).pivot(0, 0.5f).size(1000, 24);
    bar.image({}, Color::rgba8(90, 200, 110));
    home.levelProgressBar = bar.object();
    home.mainCastleText = line("CastleText", -10);
    home.knightsNumText = line("KnightsText", -60);
    ui::Node guide = p.canvas.child("GuideMarker").size(100, 100).anchor(0, 0).at(120, 480);
    guide.image("Sprites/Home/guide_mark");
    home.guideMarker = guide.object();
    // buildMapButtons hangs the developer button on this console, so it has to exist before the
    // buttons are built.
    ui::Node console = p.canvas.child("DebugConsole").size(600, 300).anchor(1, 0).pivot(1, 0).at(-20, 220);
    console.image({}, Color::rgba8(0, 0, 0, 160));
    home.debugConsole = console.object();
    auto& debug = ui::button(p.canvas, "DebugButton", "DEBUG", {}, {200, 90});
    ui::Node(debug.gameObject()).anchor(0, 0).at(130, 320);
    home.debugObjects.emplace_back(debug.gameObject());
    ui::Node loading = ui::panel(p.canvas, "LoadingPanel", {1242, 2280}, Color::rgba8(0, 0, 0, 180));
    loading.active(false);
    home.loadingPanel = loading.object();
}

void buildHomeVideoButtons(HomeSceneParts& p) {
    ZNHomeScene& home = p.home;
    auto& hooks = ZNHomeHooks::of(p.engine);
    platform::Ref<ZNHomeScene> self(home);
    home.videoBtnSps = {"Sprites/Home/video_ready", "Sprites/Home/video_cooling", "Sprites/Home/video_ready_torven"};
    auto videoButton = [&](const char* name, float x, HXHook<ZNHomeScene&>& tapHook) -> platform::Button& {
        // tapHook is itself a reference, so the closure refers to the member of the hooks object
        // and not to a local. The hooks must outlive the button, and a hook changed later takes
        // effect at the next tap.
        auto& btn = ui::button(p.canvas, name, "", [self, &tapHook] {
            if (auto* h = self.get()) tapHook(*h);
        }, {200, 200});
        ui::Node n(btn.gameObject());
        // Measured from the bottom right corner. The gem button covers -460 to -260 and the coin
        // button -230 to -30, so 30 lies between them.
        n.anchor(1, 0).at(x, 420);
        n.object().getComponent<platform::Image>()->sprite = home.videoBtnSps[0];
        ui::text(n, "CountDown", "", 32).gameObject().transform.anchoredPosition = {0, -120};
        return btn;
    };
    auto& gem = videoButton("VideoGemButton", -360, hooks.watchVideoBtnTapped);
    home.videoGemBtn = gem;
    home.videoGemImg = *gem.gameObject().getComponent<platform::Image>();
    // The find is used unchecked, so the name must match the one given inside videoButton.
    home.videoGemCountDown = *gem.gameObject().find("CountDown")->getComponent<platform::Text>();
    auto& coin = videoButton("VideoCoinButton", -130, hooks.watchVideoCoinBtnTapped);
    home.videoCoinBtn = coin;
    home.videoCoinImg = *coin.gameObject().getComponent<platform::Image>();
    home.videoCoinCountDown = *coin.gameObject().find("CountDown")->getComponent<platform::Text>();
    // The coins on offer: the coin picture and the amount, centred together wherever the
    // town lays the row out.
    ui::Node reward = ui::node(coin.gameObject(), "RewardText").size(200, 44).at(0, 120);
    auto& row = reward.add<platform::HorizontalLayoutGroup>();
    row.childAlignment = platform::TextAnchor::MiddleCenter;
    // The row sets its children's widths from what they prefer, which is why the icon gets a
    // LayoutElement asking for 40.
    row.childControlWidth = true;
    row.spacing = 6;
    ui::Node icon = reward.child("CoinIcon").size(40, 40);
    icon.image("Sprites/Currency/gold").raycastTarget = false;
    icon.add<platform::LayoutElement>().preferredWidth = 40;
    auto& amount = ui::text(reward, "Amount", "", 30, platform::TextAnchor::MiddleCenter, Color::white(), {160, 44});
    // Without wrapping, the amount stays on one line and the row can centre it with the coin.
    amount.wrap = false;
    home.videoCoinRewardText = amount;
    auto& novice = ui::button(p.canvas, "NoviceButton", "", [self, &hooks] {
        if (auto* h = self.get()) hooks.noviceBtnTapped(*h);
    }, {180, 180});
    ui::Node nv(novice.gameObject());
    nv.anchor(0, 1).at(120, -720);
    nv.object().getComponent<platform::Image>()->sprite = "Sprites/Home/novice_pack";
    // Starts hidden; the scene holds it through noviceBtn.
    nv.active(false);
    home.noviceBtn = nv.object();
}

// The bar and the scene share one settings panel. Both it and the bar must exist before the
// purchase panel's hook, which is handed the bar.
void buildHomeTopBar(HomeSceneParts& p) {
    auto& bar = YWPlayerInfoController::build(p.canvas);
    KVSettingPanel& settings = KVSettingPanel::build(p.canvas);
    bar.settingPanelGP = settings;
    p.home.settingPanelTorven = settings;
    ZNHomeHooks::of(p.engine).buildPurchasePanel(p.home, bar, p.canvas);
}
