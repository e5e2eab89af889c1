// The town as a map: the places stand on a winding path that scrolls sideways, each on
// its own patch of ground with a name plate and the locks of what it opens; the round
// offer buttons stack in two columns beside the map, never over a place; the banner,
// the counts and the bottom row each keep a band of the screen to themselves.
// Runs once every part of the town is built, so it only moves and dresses what the
// parts made and keeps every object's name and path.
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/scene/KVHomeSkin.h"
#include "town/scene/KVSingleLock.h"
#include "town/scene/KVTownLayout.h"
#include "town/scene/TownMap.h"
#include "town/scene/ZNHomeScene.h"

#include <string>
#include <vector>

namespace ui = platform::ui;
using platform::Color;
using platform::TextAnchor;

namespace {
using townmap::kGroundHeight;
using townmap::kGroundWidth;

// The places in path order; a slot is 240 wide, even slots on the upper row, odd ones on
// the lower. The square takes slots 4 and 5. The rebirth door stands in the first view,
// the relics beside it: the rebirth's lesson points at the relics, then the player walks
// through the door.
struct PlaceSpec {
    const char* name;
    int slot;
    const char* term;
    std::vector<int> locks; // the first is the place's own gate
    int skinImage = 0;      // its picture among the skin's town images, 1 to 5; 0: none
};
const std::vector<PlaceSpec>& placeSpecs() {
    static const std::vector<PlaceSpec> specs = {
        {"MineBuilding", 0, "Town_PlaceMines", {}, 2},
        {"ReactiveDoor", 1, "Town_PlaceDoor", {}},
        {"FieldButton", 2, "Town_PlaceField", {2, 17, 3, 7}},
        {"RelicButton", 3, "Town_PlaceRelics", {}, 3},
        {"SignUpButton", 6, "Town_PlaceSignUp", {}},
        {"NewClassButton", 7, "Town_PlaceNewClass", {18}, 4},
        {"OldGodButton", 8, "Town_PlaceOldGod", {}},
        {"WakeButton", 9, "Town_PlaceAwakening", {15, 4}},
        {"ReplaceButton", 10, "Town_PlaceReplace", {5}, 5},
        {"BossButton", 11, "Town_PlaceBoss", {}},
        {"SkillTempleButton", 12, "Town_PlaceTemple", {9}, 1},
        {"PromoteButton", 13, "Town_PlacePromotion", {16, 11, 10}},
        {"CityButton", 14, "Town_PlaceCity", {13}},
        {"NeighbourButton", 15, "Town_PlaceNeighbour", {14}},
        {"FutureButton", 16, "Town_PlaceFuture", {}},
    };
    return specs;
}

ui::Node rect(platform::Object& o) { return ui::Node(o); }

// A lock drawn over what it locks: the padlock with the level under it, both gone once
// open; the new badge at the top right corner once open and not yet seen. A second lock
// of the same place at another level stands as a smaller chip beside the first.
void dressLock(KVSingleLock& lock, platform::Vec2 at, float size, platform::Vec2 badgeAt) {
    platform::Object& icon = lock.gameObject();
    rect(icon).size(size, size * 1.18f).at(at.x, at.y);
    platform::Object* closed = lock.lockImg.get();
    platform::Object* fresh = lock.newImg.get();
    if (closed) {
        rect(*closed).size(size * 0.8f, size * 0.95f).at(0, size * 0.1f);
        if (platform::Object* level = icon.find("Level")) {
            level->setParent(closed);
            rect(*level).size(std::max(150.0f, size * 1.4f), 40).at(0, -size * 0.62f);
            if (auto* t = level->getComponent<platform::Text>()) {
                t->fontSize = size >= 80 ? 30 : 24;
                t->color = Color::white();
            }
        }
    }
    if (fresh) rect(*fresh).size(80, 52).at(badgeAt.x - at.x, badgeAt.y - at.y);
}

void placeOnPath(HomeSceneParts& p, KVTownLayout& layout, const PlaceSpec& spec, std::vector<KVSingleLock*>& locks) {
    platform::Object& ground = p.ground.object();
    platform::Object* place = ground.find(spec.name);
    if (!place) return;
    const platform::Vec2 at = townmap::slotCentre(spec.slot);
    rect(*place).at(at.x, at.y);
    // A holder's place is its button: the door's ground and plate come with the door.
    platform::Object* shown = place;
    if (platform::Object* door = place->find("Door")) shown = door;
    const platform::Vec2 size = place->transform.sizeDelta;
    const float picture = std::min(size.y, 170.0f);
    // The patch of ground under the picture, drawn before it.
    ui::Node patch = ui::node(ground, std::string(spec.name) + "Ground").size(260, 110).at(at.x, at.y - picture / 2 + 25);
    patch.image("Sprites/Home/place_ground").raycastTarget = false;
    patch.object().setSiblingIndex(place->siblingIndex());
    layout.places.push_back({*shown, patch.object()});
    // The five buildings of the dimension's look glow from their ground, the brighter the
    // further the kingdom has come: clear until a dimension tints them.
    if (spec.skinImage > 0)
        if (KVHomeSkin* skin = p.home.homeSkin.get()) {
            ui::Node glow = patch.child("DimensionGlow").stretch();
            auto& img = glow.image("Sprites/HomeSkin/place_glow", Color::rgba8(255, 255, 255, 0));
            img.raycastTarget = false;
            skin->townImages[size_t(spec.skinImage)] = img;
        }
    // The plate with the place's name, under the picture; a picture's own caption gives way.
    if (platform::Object* caption = place->find("Name")) caption->setActive(false);
    ui::Node plate = ui::node(*shown, "Plate").size(260, 56).at(0, -size.y / 2 - 24);
    plate.image("Sprites/Home/label_plate").raycastTarget = false;
    // A place that writes its own title (the boss names its fight) writes it on the plate.
    if (platform::Object* title = shown->find("Title"); title && title->getComponent<platform::Text>()) {
        plate.object().setSiblingIndex(title->siblingIndex());
        rect(*title).size(244, 50).at(0, -size.y / 2 - 24);
    } else {
        homebuild::label(plate, "Text", ZNGameManager::T(spec.term), 0, 0, 30, TextAnchor::MiddleCenter, {244, 50});
    }
    // Its locks: the gate over the picture, the others beside it when they open later.
    float chipX = 0;
    for (size_t i = 0; i < spec.locks.size(); ++i) {
        KVSingleLock* lock = locks[size_t(spec.locks[i])];
        if (!lock) continue;
        lock->gameObject().setSiblingIndex(place->siblingIndex() + 1);
        const int level = KVSingleLock::kLockLevels[size_t(spec.locks[i])];
        const int gate = KVSingleLock::kLockLevels[size_t(spec.locks[0])];
        const platform::Vec2 badge{at.x + size.x / 2 - 20, at.y + size.y / 2 - 14};
        if (i == 0 || level == gate) {
            dressLock(*lock, {at.x, at.y + 6}, 96, badge);
        } else {
            chipX += 62;
            dressLock(*lock, {at.x + size.x / 2 + chipX - 40, at.y - 30}, 56, badge);
        }
    }
}

// The town square, a plaza of its own between the places.
void placeSquare(HomeSceneParts& p, KVTownLayout& layout) {
    platform::Object& ground = p.ground.object();
    platform::Object* square = ground.find("Square");
    if (!square) return;
    const platform::Vec2 at = townmap::squareCentre();
    rect(*square).at(at.x, at.y);
    ui::Node plaza = ui::node(ground, "SquareGround").size(560, 400).at(at.x, at.y - 40);
    plaza.image("Sprites/Home/plaza").raycastTarget = false;
    plaza.object().setSiblingIndex(square->siblingIndex());
    for (int i = 0;; ++i) {
        platform::Object* knight = square->find("Knight" + std::to_string(i));
        if (!knight) break;
        if (platform::Object* bubble = knight->find("Bubble")) layout.bubbles.emplace_back(*bubble);
    }
}

// The tabs' own locks: the jobs and the forge open at a kingdom level, and the forge's
// upgrade bench later still; a lock sits in the tab's corner with its level.
void lockTabs(HomeSceneParts& p, std::vector<KVSingleLock*>& locks) {
    struct TabLock {
        const char* tab;
        int lock;
        float y;
    };
    for (const TabLock& t : {TabLock{"TabBar/DispatchButton", 0, 34}, TabLock{"TabBar/ForgeButton", 1, 34},
                             TabLock{"TabBar/ForgeButton", 6, -200}}) {
        platform::Object* tab = p.canvas.object().find(t.tab);
        KVSingleLock* lock = locks[size_t(t.lock)];
        if (!tab || !lock) continue;
        lock->gameObject().setParent(tab);
        if (t.y < -100) {
            // The forge's own lock says when the tab opens; the bench's shows only its new badge.
            dressLock(*lock, {80, 34}, 52, {-80, 60});
            if (platform::Object* closed = lock->lockImg.get()) {
                rect(*closed).size(0, 0);
                if (platform::Object* level = closed->find("Level")) level->setActive(false);
            }
            continue;
        }
        dressLock(*lock, {80, t.y}, 52, {80, 60});
    }
}

// The elf store's two tabs open at kingdom levels of their own: their locks ride on the
// store's button in the rebirth menu.
void lockElfStore(HomeSceneParts& p, std::vector<KVSingleLock*>& locks) {
    platform::Object* store = p.canvas.object().find("TopMenu/Viewport/ElfStoreButton");
    if (!store) return;
    float x = -62;
    for (int index : {8, 12}) {
        KVSingleLock* lock = locks[size_t(index)];
        if (!lock) continue;
        lock->gameObject().setParent(store);
        dressLock(*lock, {x, 64}, 52, {x, 80});
        x += 124;
    }
}

void layoutBanner(HomeSceneParts& p) {
    ZNHomeScene& home = p.home;
    platform::Object* banner = p.canvas.object().find("Banner");
    if (!banner) return;
    ui::Node b(*banner);
    b.size(1190, 270).at(0, -160);
    ui::Node crest = b.child("Crest").size(250, 250).at(-455, 0);
    crest.image("Sprites/Home/crest").raycastTarget = false;
    crest.object().setSiblingIndex(0);
    if (platform::Object* portrait = banner->find("Portrait")) {
        rect(*portrait).size(112, 112).at(-455, 14);
        portrait->setSiblingIndex(1);
    }
    auto text = [&](platform::Ref<platform::Text>& t, float x, float y, float w, float size, TextAnchor align) {
        if (!t) return;
        rect(t->gameObject()).size(w, 60).at(x, y);
        t->fontSize = size;
        t->alignment = align;
    };
    text(home.kingdomNameText, -30, 82, 620, 48, TextAnchor::MiddleLeft);
    ui::Node pill = b.child("LevelPill").size(150, 52).at(-245, 12);
    pill.image("Sprites/Home/level_pill").raycastTarget = false;
    pill.object().setSiblingIndex(home.kingdomLvText ? home.kingdomLvText->gameObject().siblingIndex() : 2);
    text(home.kingdomLvText, -245, 12, 140, 32, TextAnchor::MiddleCenter);
    if (home.kingdomLvText) home.kingdomLvText->color = Color::rgba8(60, 40, 10);
    ui::Node titlePill = b.child("TitlePill").size(400, 52).at(56, 12);
    titlePill.image("Sprites/Home/title_pill").raycastTarget = false;
    titlePill.object().setSiblingIndex(home.kingdomTitleText ? home.kingdomTitleText->gameObject().siblingIndex() : 3);
    text(home.kingdomTitleText, 56, 12, 384, 30, TextAnchor::MiddleCenter);
    if (platform::Object* back = banner->find("ProgressBack")) {
        rect(*back).size(700, 44).at(20, -72);
        if (platform::Object* fill = back->find("Progress")) rect(*fill).size(700, 44);
        home.kingdomExpText = homebuild::label(ui::Node(*back), "ExpText", "", 0, 0, 28, TextAnchor::MiddleCenter, {680, 40});
        home.kingdomExpText->color = Color::white();
    }
    if (platform::Object* anim = banner->find("UpgradeAnim")) rect(*anim).size(110, 110).at(500, 10);
}

void layoutInfo(HomeSceneParts& p) {
    platform::Object* info = p.canvas.object().find("Info");
    if (!info) return;
    rect(*info).size(1190, 140).at(0, -440);
    auto line = [&](const char* name, float x, float y, float w) {
        if (platform::Object* o = info->find(name)) rect(*o).size(w, 50).at(x, y);
    };
    line("ProgressText", -300, 36, 560);
    if (platform::Object* back = info->find("ProgressBack")) {
        rect(*back).size(560, 26).at(-300, -16);
        if (platform::Object* bar = back->find("ProgressBar")) rect(*bar).size(560, 26);
    }
    line("CastleText", 300, 36, 560);
    line("KnightsText", 300, -20, 560);
}

void layoutBottom(HomeSceneParts& p) {
    platform::Object& canvas = p.canvas.object();
    if (platform::Object* info = canvas.find("RebornInfo")) {
        rect(*info).anchor(0, 1).pivot(0, 1).at(16, -1736);
        info->transform.localScale = {0.84f, 0.84f};
    }
    auto video = [&](const char* name, float x) {
        platform::Object* b = canvas.find(name);
        if (!b) return;
        rect(*b).size(180, 180).anchor(1, 0).at(x, 350);
        if (platform::Object* c = b->find("CountDown")) rect(*c).size(240, 44).at(0, -130);
        if (platform::Object* r = b->find("RewardText")) rect(*r).size(240, 44).at(0, -96);
        if (platform::Object* c = b->find("CountDown")) rect(*c).at(0, -134);
    };
    video("VideoGemButton", -338);
    video("VideoCoinButton", -118);
    if (platform::Object* start = canvas.find("StartButton")) rect(*start).size(290, 290).anchor(0.5f, 0).at(0, 380);
}

void layoutColumns(HomeSceneParts& p, KVTownLayout& layout) {
    platform::Object& canvas = p.canvas.object();
    auto list = [&](std::initializer_list<const char*> names, float scale) {
        std::vector<platform::Ref<platform::Object>> out;
        for (const char* n : names)
            if (platform::Object* o = canvas.find(n)) {
                o->transform.localScale = {scale, scale};
                out.emplace_back(*o);
            }
        return out;
    };
    // Activity lives on the ground where it was built; it joins the column on the canvas.
    if (platform::Object* activity = p.ground.object().find("ActivityButton")) {
        activity->setParent(&canvas, canvas.find("NoviceButton") ? canvas.find("NoviceButton")->siblingIndex() : -1);
        rect(*activity).size(180, 180);
    }
    const float top = townmap::kMapTop;
    KVTownLayout::Column left;
    left.top = {townmap::kColumnWidth / 2 + 6, top + 82};
    left.step = 164;
    left.widgets = list({"ChargeGiftButton", "NoviceButton", "ActivityButton", "LuckyButton", "RebateButton",
                         "DoubleCoinButton"},
                        0.86f);
    layout.columns.push_back(std::move(left));
    if (platform::Object* menu = canvas.find("TopMenu")) {
        rect(*menu).anchor(1, 1).pivot(1, 1).at(-12, -top - 4);
        menu->transform.localScale = {0.84f, 0.84f};
    }
    KVTownLayout::Column right;
    // Under the rebirth menu and its fold button.
    right.top = {1242 - townmap::kColumnWidth / 2 - 6, top + 720};
    right.step = 164;
    right.widgets = list({"RedeemOpenButton", "ManaGiftButton"}, 0.86f);
    layout.columns.push_back(std::move(right));
}

void labelTabs(HomeSceneParts& p) {
    struct Tab {
        const char* path;
        const char* term;
    };
    const Tab tabs[] = {{"TabBar/LeagueButton", "Town_TabGuild"}, {"TabBar/StoreButton", "Town_TabStore"},
                        {"TabBar/DispatchButton", "Town_TabJobs"}, {"TabBar/ForgeButton", "Town_TabForge"},
                        {"TabBar/TaskButton", "Town_TabTargets"}};
    for (const Tab& t : tabs) {
        platform::Object* tab = p.canvas.object().find(t.path);
        if (!tab) continue;
        if (platform::Object* icon = tab->find("Icon")) rect(*icon).size(96, 96).at(0, 26);
        homebuild::label(ui::Node(*tab), "Label", ZNGameManager::T(t.term), 0, -56, 32, TextAnchor::MiddleCenter, {226, 48});
    }
}
} // namespace

void layoutTownMap(HomeSceneParts& p) {
    ZNHomeScene& home = p.home;
    platform::Object& canvas = p.canvas.object();
    auto& layout = canvas.addComponent<KVTownLayout>();
    if (platform::Object* map = canvas.find("Map")) {
        rect(*map).size(townmap::kMapWidth, townmap::kMapHeight).at(0, 1140 - townmap::kMapTop - townmap::kMapHeight / 2);
        layout.mapView = *map;
    }
    std::vector<KVSingleLock*> locks(KVSingleLock::kLockLevels.size(), nullptr);
    for (size_t i = 0; i < locks.size(); ++i)
        if (platform::Object* o = p.ground.object().find("Lock" + std::to_string(i)))
            locks[i] = o->getComponent<KVSingleLock>();
    for (const PlaceSpec& spec : placeSpecs()) placeOnPath(p, layout, spec, locks);
    placeSquare(p, layout);
    lockTabs(p, locks);
    lockElfStore(p, locks);
    // Mines are the mine building's; the second mine button opens nothing and stays off the map.
    if (platform::Object* mine = p.ground.object().find("MineButton")) mine->setActive(false);
    layoutBanner(p);
    layoutInfo(p);
    if (platform::Object* target = canvas.find("MainTarget")) rect(*target).at(0, -640);
    layoutColumns(p, layout);
    layoutBottom(p);
    labelTabs(p);
    // The top bar's counts fit their pills beside the coin and the gem; the settings badge
    // keeps inside the screen's right edge.
    if (platform::Object* coin = canvas.find("TopBar/Coin/CoinText")) rect(*coin).size(200, 70).at(40, 0);
    if (platform::Object* gem = canvas.find("TopBar/Gem/GemText")) rect(*gem).size(170, 70).at(35, 0);
    if (platform::Object* dot = canvas.find("TopBar/SettingButton/RedDot")) rect(*dot).at(-22, -10);
    const float arrowY = 1140 - townmap::kMapTop - townmap::kMapHeight / 2;
    if (auto* left = home.leftArrow.get()) rect(*left).size(80, 124).anchor(0, 0.5f).at(townmap::kColumnWidth + 44, arrowY);
    if (auto* right = home.rightArrow.get())
        rect(*right).size(80, 124).anchor(1, 0.5f).at(-townmap::kColumnWidth - 44, arrowY);
}
