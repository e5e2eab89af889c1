#include "battle/scene/GameSceneBuild.h"
#include "battle/results/KVAchieveLead.h"
#include "battle/results/KVRateController.h"

#include "battle/units/BattleUnitTemplates.h"
#include "battle/scene/GameSceneLayersBuild.h"
#include "battle/scene/LevelBarManager.h"
#include "battle/effects/YWObjectPool.h"
#include "battle/turns/ZNActionBarManager.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "battle/turns/ZNSkillDetailController.h"
#include "battle/turns/ZNSkillRegistry.h"
#include "foundations/CameraShake.h"
#include "platform/anim/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNPlayScenes.h"
#include "shell/controls/KVScreenHelpers.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <string>

namespace {
using platform::Color;
using platform::Object;
using platform::Vec2;
namespace ui = platform::ui;

platform::SpriteRenderer& sprite(Object& parent, std::string name, Vec2 at, Vec2 size, Color color, int order = 0) {
    Object& o = parent.engine().createObject(std::move(name), &parent);
    o.transform.localPosition = at;
    auto& s = o.addComponent<platform::SpriteRenderer>();
    s.size = size;
    s.color = color;
    s.sortingOrder = order;
    return s;
}

// The field: background, seats and their marks, the two unit parents.
void buildField(platform::Engine& e, ZNGameController& gc, Object& bmObject) {
    Object& field = e.createObject("Field", &bmObject);
    for (int i = 0; i < ZNGameController::kBackgrounds; ++i) {
        gc.backgroundSps[size_t(i)] = "Sprites/Battle/background_" + std::to_string(i);
        Object& particle = e.createObject("Particle" + std::to_string(i), &field);
        particle.setActive(false);
        gc.backgroundParticles[size_t(i)] = &particle;
    }
    gc.backgroundImg = &sprite(field, "Background", {0, 0}, {12.42f, 22.8f}, Color::white(), -100);
    // Knights in two columns of three on the left, enemies on the right, the first
    // column of each side nearest the middle. A row is as tall as a unit with its bars
    // above and its name below (kRow), so neighbours never cover each other.
    constexpr float kRow = 3.0f, kColumn = 2.1f;
    for (int i = 0; i < ZNGameController::kHeroSeats; ++i)
        gc.HeroPositions[size_t(i)] = {-1.6f - kColumn * float(i / 3), kRow - kRow * float(i % 3)};
    // The first enemy (a boss's seat) in the middle of the front column, the back column
    // between the rows of the front one.
    const std::array<Vec2, 5> enemySeats{Vec2{1.6f, 0}, {1.6f, kRow}, {1.6f, -kRow}, {1.6f + kColumn, kRow / 2},
                                         {1.6f + kColumn, -kRow / 2}};
    for (int i = 0; i < ZNGameController::kEnemySlots; ++i) {
        gc.EnemyPositions[size_t(i)] = enemySeats[size_t(i)];
        // Clear until an enemy takes the seat (its set-up makes it opaque).
        auto& mark = sprite(field, "EnemyPosBg" + std::to_string(i), enemySeats[size_t(i)] - Vec2{0, 0.72f},
                            {1.3f, 0.4f}, Color::rgba8(255, 255, 255, 0), -50);
        mark.sprite = "Sprites/Battle/enemyPosBg";
        mark.shape = platform::SpriteShape::Ellipse;
        gc.EnemyPosBgEffect[size_t(i)] = &mark;
    }
    gc.heroParent = &e.createObject("Heroes", &field);
    gc.enemyParent = &e.createObject("Enemies", &field);
    gc.heroTemplate = BattleUnitTemplates::kHero;
    gc.enemyTemplate = BattleUnitTemplates::kEnemy;
    gc.bossTemplate = BattleUnitTemplates::kBoss;
}

// The turn engine with its action bar (two lanes in bar units, kBarScale world units
// each; the track spans most of the screen's width) and the level bar's ten steps.
constexpr float kBarScale = 0.035f;
void buildBars(platform::Engine& e, ZNGameController& gc, Object& bmObject) {
    Object& bar = e.createObject("ActionBar", &bmObject);
    bar.transform.localPosition = {0, 7.0f};
    bar.transform.localScale = {kBarScale, kBarScale};
    sprite(bar, "Track", {0, 0}, {224, 52}, Color::rgba8(10, 12, 24, 150), -12).shape = platform::SpriteShape::Rect;
    sprite(bar, "Lane", {0, 0}, {224, 3}, Color::rgba8(240, 220, 160, 200), -11);
    sprite(bar, "End", {100, 0}, {4, 52}, Color::rgba8(255, 210, 60), -11);
    auto& actionBar = bar.addComponent<ZNActionBarManager>();
    actionBar.ActionUnitParent = &e.createObject("ActionUnits", &bar);
    auto& bm = bmObject.addComponent<ZNBattleManager>();
    bm.actionBarManager = &actionBar;
    bm.gameManager = &gc;
    bm.mask = 1 << platform::layers::add(e, BattleUnitTemplates::kUnitLayer);
    bm.actionPanelPos = {-2.0f, -6.0f};
    bm.actionPanelHidePos = {0, -40.0f};
    bm.skilCastCenterPos = {1.0f, 1.0f};
    gc.battleManager = &bm;

    Object& levelBar = e.createObject("LevelBar", &bmObject);
    levelBar.transform.localPosition = {-2.25f, 8.2f};
    auto& lb = levelBar.addComponent<LevelBarManager>();
    for (int i = 0; i < 10; ++i) {
        lb.levelPos[size_t(i)] = {0.5f * float(i), 0};
        sprite(levelBar, "Step" + std::to_string(i), lb.levelPos[size_t(i)], {0.2f, 0.2f}, Color::rgba8(200, 200, 200));
    }
    platform::SpriteRenderer& flag = sprite(levelBar, "Flag", {0, 0.25f}, {0.25f, 0.35f}, Color::rgba8(255, 200, 40), 5);
    lb.levelFlag = &flag.gameObject();
    gc._levelBarManager = &lb;
}

platform::Object& hint(ui::Node& canvas, const std::string& name, const std::string& term, float y) {
    // Room for three lines: the help on the turn order takes that many in every language.
    ui::Node p = ui::panel(canvas.object(), name, {1000, 180}).at(0, y);
    ui::text(p.object(), "Text", ZNGameManager::T(term), 36, platform::TextAnchor::MiddleCenter,
             platform::Color::white(), {940, 160});
    p.object().setActive(false);
    return p.object();
}

// Puts the first battle's help away at the player's first tap, wherever it lands (the
// tap still reaches what it was meant for), or when the level it opened in ends.
class IntroHintCloser : public platform::Component {
  public:
    void OnEnable() override {
        level_ = ZNGameManager::Instance().currentLevel;
        closing_ = false;
    }
    void Update() override {
        const ZNGameManager& gm = ZNGameManager::Instance();
        const bool tapped = platform::UiSystem::of(engine()).input().getMouseButtonDown();
        if (tapped || gm.currentLevel != level_ || gm.isGameFinished) close();
    }
    void close() {
        if (closing_ || !gameObject().activeSelf()) return;
        closing_ = true;
        UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    }

  private:
    int level_ = 0;
    bool closing_ = false;
};

// The first battle's help: right under the action bar it explains, above the top row of
// units, so it covers none of them.
platform::Object& introHint(ui::Node& canvas) {
    platform::Object& panel = hint(canvas, "IntroPanel", "Intro_Help_Text", 0);
    ui::Node(panel).anchor(0.5f, 1).at(0, -612);
    platform::Ref<IntroHintCloser> closer = &panel.addComponent<IntroHintCloser>();
    panel.addComponent<platform::Button>().onClick.addListener([closer] {
        if (closer) closer->close();
    });
    return panel;
}

// The detail of the skill a knight tapped: one position, filled from the acting unit.
// It stands at the bottom edge, under the skill row, between the speed and auto buttons
// and the potion button, so it covers none of them nor the units.
void buildSkillDetail(ui::Node& canvas, ZNBattleManager& bm) {
    ui::Node panel = ui::panel(canvas.object(), "SkillDetailPanel", {740, 380}).at(-20, -890);
    auto& detail = panel.add<ZNSkillDetailController>();
    ui::Node icon = panel.child("Icon").size(120, 120).at(-290, 100);
    detail.skillImgs = {&icon.image({}, Color::white())};
    detail.allSkillsSprites = ZNSkillRegistry::Instance().iconsByNumber();
    platform::Text& name = ui::text(panel.object(), "Name", "", 40, platform::TextAnchor::MiddleLeft, Color::white(), {520, 60});
    ui::Node(name.gameObject()).at(100, 125);
    platform::Text& mp = ui::text(panel.object(), "Mp", "", 32, platform::TextAnchor::MiddleLeft, Color::white(), {520, 50});
    ui::Node(mp.gameObject()).at(100, 70);
    platform::Text& des = ui::text(panel.object(), "Description", "", 30, platform::TextAnchor::UpperLeft, Color::white(), {700, 200});
    ui::Node(des.gameObject()).at(0, -80);
    detail.skillNameTexts = {&name};
    detail.skillMpConsumeTexts = {&mp};
    detail.skillTexts = {&des};
    panel.object().setActive(false);
    bm.skillDetailPanel = &panel.object();
    platform::Ref<ZNSkillDetailController> ref = &detail;
    // The basic attack has no number among the icons; it shows its own.
    bm.onShowSkillDetail = [ref, &bm, attackIcon = ZNSkillRegistry::Instance().iconOf(ZNSkillDetailController::kBasicAttack)](
                               int skillIndex, int mpConsume) {
        ZNBattleUnit* unit = bm.currentActionUnit.get();
        if (!ref || !unit) return;
        ref->gameObject().transform.localScale = {1, 1};
        if (platform::Image* img = ref->skillImgs.empty() ? nullptr : ref->skillImgs[0].get()) img->sprite = attackIcon;
        ref->showSkillDetailPanel();
        ref->addSkill(0, skillIndex, "", mpConsume, *unit, unit->getUnitID());
    };
    bm.onHideSkillDetail = [ref] {
        if (ref && ref->gameObject().activeSelf()) ref->closeBtnTapped();
    };
}

// The interface: caption, banner, hints, potion button, the darkening and the flash,
// and the holders of the layers between levels.
void buildInterface(platform::Engine& e, ZNGameController& gc, ZNBattleManager& bm) {
    ui::Node canvas = ui::canvas(e, "GameCanvas", 10);
    canvas.add<IPhoneXCanvasHelper>();
    gc.levelText = &ui::text(canvas.object(), "levelText", "", 48);
    ui::Node(gc.levelText->gameObject()).anchor(0.5f, 1).at(0, -90);
    gc.DDaLevelText = &ui::text(canvas.object(), "DDaLevelText", "", 30);
    ui::Node(gc.DDaLevelText->gameObject()).anchor(0.5f, 1).at(0, -150);
    gc.DDaLevelText->gameObject().setActive(false);

    ui::Node banner = ui::panel(canvas.object(), "LevelStartAnim", {900, 220}, Color::rgba8(20, 20, 30, 200)).at(0, 300);
    gc.levelStarttext = &ui::text(banner.object(), "levelStarttext", "", 90);
    gc.levelStartAnim = &banner.object();
    banner.object().setActive(false);

    gc.introPanel = &introHint(canvas);
    gc.autoBattleHint = &hint(canvas, "AutoBattleHint", "AutoBattleHint_Text", -700);
    gc.badgeHint = &hint(canvas, "BadgeHint", "BadgeHint_Text", -550);

    platform::Button& potion = ui::button(canvas.object(), "PotionButton", ZNGameManager::T("PotionBtn"),
                                          [&bm] { bm.potionBtnTapped(); }, {220, 110});
    ui::Node(potion.gameObject()).anchor(1, 0).at(-150, 120);
    potion.gameObject().setActive(false);
    gc.potionBtn = bm.potionButton = &potion.gameObject();
    platform::Button& cancel = ui::button(canvas.object(), "CancelButton", ZNGameManager::T("Cancel"), {}, {220, 110});
    ui::Node(cancel.gameObject()).anchor(1, 0).at(-150, 250);
    cancel.gameObject().setActive(false);
    bm.cancelButton = &cancel.gameObject();
    gc.loadingPanel = &ui::panel(canvas.object(), "LoadingPanel", {1242, 2280}, Color::rgba8(0, 0, 0, 0)).object();
    gc.loadingPanel->setActive(false);

    // The battle's own buttons lie under the layers: a result or an offer covers them with
    // its shade, so its buttons are the only ways on.
    buildBattleButtons(canvas.object(), gc, bm);
    for (auto [field, name] : std::initializer_list<std::pair<platform::Ref<Object> ZNGameController::*, const char*>>{
             {&ZNGameController::gameSuccessLayer, "GameSuccessLayer"},
             {&ZNGameController::gameSuccessHutLayer, "GameSuccessHutLayer"},
             {&ZNGameController::gameSuccessDimensopmBossLayer, "GameSuccessDimensionBossLayer"},
             {&ZNGameController::gameFailLayer, "GameFailLayer"},
             {&ZNGameController::gameFailHutLayer, "GameFailHutLayer"},
             {&ZNGameController::gameFailDimensopmBossLayer, "GameFailDimensionBossLayer"},
             {&ZNGameController::gameReviveLayer, "GameReviveLayer"},
             {&ZNGameController::gameBonusLayer, "GameBonusLayer"},
             {&ZNGameController::gameEventLayer, "GameEventLayer"},
             {&ZNGameController::towerAbilityLayer, "TowerAbilityLayer"}}) {
        Object& layer = ui::node(canvas.object(), name).stretch().object();
        layer.addComponent<platform::CanvasGroup>();  // the panel fades need one
        layer.setActive(false);
        gc.*field = &layer;
    }
    buildLevelEndLayers(gc);

    ui::Node next = ui::node(canvas.object(), "NextLevelLayer").stretch();
    gc.imgBlack = &ui::node(next.object(), "imgBlack").stretch().image({}, Color::rgba8(0, 0, 0, 255));
    gc.imgBlack->raycastTarget = false;
    gc.nextLevelLayer = &next.object();
    next.object().setActive(false);
    ui::Node white = ui::node(canvas.object(), "WhiteEffect").stretch();
    gc.whiteEffectImage = &white.image({}, Color::white());
    gc.whiteEffectImage->raycastTarget = false;
    white.object().setActive(false);
    ui::Node vignette = ui::node(canvas.object(), "FastVignette").stretch();
    vignette.image({}, Color::rgba8(0, 0, 0, 90)).raycastTarget = false;
    gc.fastVignette = &vignette.object();
    vignette.object().setActive(false);

    KVRateController::build(canvas.object());
    bm.onMessage = [](const std::string& text) { YWPopoutController::CreatePopoutMessage(text, 901); };
    buildSkillDetail(canvas, bm);
    GameSceneHooks::of(e).potionPanel(bm, canvas.object());
    bm.onSkillCameraEffect = [&gc](bool on) {
        if (on) gc.showSkillCameraEffect();
        else gc.hideSkillCameraEffect();
    };
}
}  // namespace

void buildGameScene(platform::Engine& e) {
    ZNDataManager::Instance();
    platform::Engine::BuildScope scope(e);
    Object& camera = e.createObject("Main Camera");
    camera.tag = "MainCamera";
    camera.addComponent<platform::Camera>();
    e.createObject("ObjectPool").addComponent<YWObjectPool>();
    auto& gc = e.createObject("GameController").addComponent<ZNGameController>();
    gc._cameraShake = &camera.addComponent<CameraShake>();
    // The units live under the turn engine, so their panels find it above them.
    Object& bmObject = e.createObject("BattleManager");
    buildField(e, gc, bmObject);
    buildBars(e, gc, bmObject);
    buildInterface(e, gc, *gc.battleManager);
    KVAchieveLead::addToScene(e);
    addPlaySceneSavers(e);
}

GameSceneHooks& GameSceneHooks::of(platform::Engine& engine) { return engine.state<GameSceneHooks>(); }

void registerGameScene(platform::Engine& engine) { engine.scenes().registerScene("GameScene", buildGameScene); }
