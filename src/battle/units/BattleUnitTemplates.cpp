#include "battle/units/BattleUnitTemplates.h"

#include "battle/figures/CharacterModelController.h"
#include "battle/turns/ZNActionPanelController.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNEnemyController.h"
#include "battle/units/ZNGoldController.h"
#include "battle/units/ZNHeroController.h"
#include "battle/units/ZNHpController.h"
#include "battle/units/ZNMpController.h"
#include "platform/anim/particles.h"
#include "platform/anim/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/world.h"
#include "shell/badges/KVKnightGemController.h"

#include <string>

namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;
namespace ui = platform::ui;

enum class Kind { Hero, Enemy, Boss };

constexpr float kSeatFigureScale = 0.6f;

// A world shape under the unit, hidden unless `shown`.
Object& shape(Object& parent, std::string name, Vec2 size, Color color, bool shown = false,
              platform::SpriteShape form = platform::SpriteShape::Ellipse) {
    Object& o = parent.engine().createObject(std::move(name), &parent);
    auto& s = o.addComponent<platform::SpriteRenderer>();
    s.size = size;
    s.color = color;
    s.shape = form;
    o.setActive(shown);
    return o;
}

platform::Text& label(Object& parent, std::string name, float y, float size, bool shown = true) {
    platform::Text& t = ui::text(parent, std::move(name), "", size, platform::TextAnchor::MiddleCenter,
                                 Color::white(), {360, 60});
    ui::Node(t.gameObject()).at(0, y);
    t.gameObject().setActive(shown);
    return t;
}

// A bar of the status panel: a dark back and a fill scaled along x from its left end.
// Narrower than the distance between two seats, so neighbours' bars stay apart.
constexpr float kBarWidth = 160;
Object& bar(Object& parent, std::string name, float y, Color fill, float height = 16,
            Color back = Color::rgba8(20, 20, 20, 200)) {
    ui::Node backNode = ui::node(parent, name + "Bar").size(kBarWidth, height).at(0, y);
    backNode.image({}, back);
    ui::Node fore = backNode.child("Fore").size(kBarWidth, height).pivot(0, 0.5f).at(-kBarWidth / 2, 0);
    fore.image({}, fill);
    return fore.object();
}

// Where the figure's top and feet are, in hundredths of a unit from the unit's centre:
// the bars sit just above the head, the name and stars just below the feet.
float figureTop(Kind kind) { return kind == Kind::Boss ? 200 : 95; }
float figureFeet(Kind) { return -78; }
// A boss is taller than its seat's row: it stands on the same ground line as the
// others and rises higher.
constexpr float kBossLift = 0.45f;

void buildStatus(ZNBattleUnit& unit, Object& root, Kind kind) {
    ui::Node canvas = ui::node(root, "UnitCanvas").size(400, 400).scale(0.01f);
    canvas.add<platform::Canvas>().overrideSorting = true;
    Object& c = canvas.object();
    const float top = figureTop(kind), feet = figureFeet(kind);

    ui::Node group = ui::node(c, "HpMpStatus").size(220, 60).at(0, top);
    auto& hp = group.add<ZNHpController>();
    hp.HpMpStatus = &group.add<platform::CanvasGroup>();
    hp.foreImage = &bar(group, "Hp", 8, Color::rgba8(220, 40, 40));
    // The magic shield is a strip along the top of the HP bar, empty until a shield is up.
    hp.foreShieldImage = &bar(group, "Shield", 13, Color::rgba8(120, 200, 255), 6, Color::clear());
    hp.foreShieldImage->transform.localScale.x = 0;
    hp.hpText = &label(group, "hpText", 8, 20);
    hp.damageText = &label(group, "damageText", 60, 40, false);
    hp.extraDamageText = &label(group, "extraDamageText", 90, 34, false);
    hp.healText = &label(group, "healText", 60, 40, false);
    unit._hpController = &hp;

    ui::Node mpNode = ui::node(group, "MpStatus").size(220, 20).at(0, -10);
    auto& mp = mpNode.add<ZNMpController>();
    mp.foreImage = &bar(mpNode, "Mp", 0, Color::rgba8(60, 110, 255));
    mp.mpText = &label(mpNode, "mpText", 0, 16);
    mp.addMpText = &label(mpNode, "addMpText", 40, 34, false);
    unit._mpController = &mp;

    unit.actionUnitStatusText = &label(c, "actionUnitStatusText", top + 40, 26);
    platform::Text& reduce = label(c, "ReduceText", top + 70, 28, false);
    unit.ReduceText = &reduce;
    unit.statusPanel = &group.object();
    if (kind != Kind::Hero) return;

    unit.nameText = &label(c, "nameText", feet - 30, 26);
    unit.nameText->outlineColor = Color::rgba8(0, 0, 0, 200);
    unit.nameText->outlineWidth = 2;
    unit.nameColors = {Color::rgba8(255, 255, 255), Color::rgba8(120, 230, 120), Color::rgba8(90, 170, 255),
                       Color::rgba8(200, 110, 255), Color::rgba8(255, 170, 40),  Color::rgba8(255, 80, 80)};
    ui::Node stars = ui::node(c, "Stars").size(200, 30).at(0, feet - 60);
    for (int i = 0; i < 5; ++i) {
        ui::Node star = stars.child("Star" + std::to_string(i)).size(28, 28).at(-60.0f + 30.0f * float(i), 0);
        star.image("Sprites/Battle/unitStar", Color::white());
        unit.starImgs.emplace_back(&star.object());
    }
    ui::Node gem = ui::node(c, "knightPromoteNum").size(60, 30).at(0, feet - 60);
    auto& badge = gem.add<KVKnightGemController>();
    ui::Node dia = gem.child("diaImg").size(30, 30);
    dia.image({}, Color::rgba8(120, 220, 255));
    badge.diaImg = &dia.object();
    badge.diaNumText = &label(dia.object(), "diaNumText", 0, 22);
    unit.knightPromoteNum = &badge;
}

void buildEffects(ZNBattleUnit& unit, Object& root, Kind kind) {
    const float r = kind == Kind::Boss ? 2.4f : 1.4f;
    unit.unit_shield = &shape(root, "unit_shield", {r, r}, Color::rgba8(120, 180, 255, 90));
    unit.unit_bloodShield = &shape(root, "unit_bloodShield", {r, r}, Color::rgba8(200, 30, 30, 90));
    Object& sleep = shape(root, "unit_sleep", {0.4f, 0.4f}, Color::rgba8(200, 200, 255, 160));
    label(sleep, "SleepText", 0, 20);
    unit.unit_sleep = &sleep;
    unit.unit_burn = &shape(root, "unit_burn", {r, r}, Color::rgba8(255, 120, 0, 90));
    unit.unit_poison = &shape(root, "unit_poison", {r, r}, Color::rgba8(80, 200, 60, 90));
    unit.unit_blind = &shape(root, "unit_blind", {r, r}, Color::rgba8(40, 40, 40, 90));
    unit.unit_rage = &shape(root, "unit_rage", {r, r}, Color::rgba8(255, 40, 40, 90));
    unit.unit_hide = &shape(root, "unit_hide", {r, r}, Color::rgba8(160, 160, 160, 90));
    unit.unit_addHp = &shape(root, "unit_addHp", {r, r}, Color::rgba8(40, 255, 80, 90));
    unit.unit_addMp = &shape(root, "unit_addMp", {r, r}, Color::rgba8(40, 120, 255, 90));
    unit.unit_assassinMake = &shape(root, "unit_assassinMake", {0.3f, 0.3f}, Color::rgba8(120, 0, 160));
    unit.unit_focusMake = &shape(root, "unit_focusMake", {0.3f, 0.3f}, Color::rgba8(255, 200, 0));
    unit.unit_die = &shape(root, "unit_die", {0.6f, 0.6f}, Color::rgba8(90, 90, 90), false,
                           platform::SpriteShape::Rect);
    Object& taunt = shape(root, "unit_taunt", {r, r}, Color::rgba8(255, 90, 0, 60));
    taunt.addComponent<platform::ParticleEmitter>().playOnAwake = false;
    unit.unit_taunt = &taunt;
    unit.unit_core = &shape(root, "unit_core", {0.5f, 0.5f}, Color::rgba8(255, 240, 120));
    // The acting unit stands in a golden ring; a unit that can be chosen as the target
    // shows a red sight over its figure.
    Object& acting = shape(root, "actionSign", {kind == Kind::Boss ? 2.0f : 1.3f, 0.45f}, Color::white());
    acting.getComponent<platform::SpriteRenderer>()->sprite = "Sprites/Battle/actionSign";
    acting.transform.localPosition = {0, figureFeet(kind) * 0.01f + 0.05f};
    unit.actionSign = &acting;
    Object& target = shape(root, "optionSign", {0.7f, 0.7f}, Color::white());
    target.getComponent<platform::SpriteRenderer>()->sprite = "Sprites/Battle/optionSign";
    unit.optionSign = &target;
    Object& fx = root.engine().createObject("EffectPlayPos", &root);
    fx.transform.localPosition = {0, 0.4f};
    unit.EffectPlayPos = &fx;
    // Its softness is in its picture: the unit's appearance fades the colour to opaque.
    unit.shadowImg = &shape(root, "shadowImg", {kind == Kind::Boss ? 1.8f : 1.0f, 0.28f}, Color::white(), true);
    unit.shadowImg->getComponent<platform::SpriteRenderer>()->sprite = "Sprites/Battle/unitShadow";
    unit.shadowImg->transform.localPosition = {0, figureFeet(kind) * 0.01f + 0.05f};
    unit.lightBg = &shape(root, "lightBg", {r, r}, Color::rgba8(255, 255, 200, 50));
    if (kind == Kind::Hero) return;

    unit.physShiled50 = &shape(root, "physShiled50", {0.3f, 0.3f}, Color::rgba8(200, 200, 200));
    unit.physShiled80 = &shape(root, "physShiled80", {0.35f, 0.35f}, Color::rgba8(220, 220, 220));
    unit.physShiled100 = &shape(root, "physShiled100", {0.4f, 0.4f}, Color::rgba8(255, 255, 255));
    unit.magicShiled50 = &shape(root, "magicShiled50", {0.3f, 0.3f}, Color::rgba8(120, 120, 255));
    unit.magicShiled80 = &shape(root, "magicShiled80", {0.35f, 0.35f}, Color::rgba8(140, 140, 255));
    unit.magicShiled100 = &shape(root, "magicShiled100", {0.4f, 0.4f}, Color::rgba8(170, 170, 255));
    unit.physIcon = &shape(root, "physIcon", {0.2f, 0.2f}, Color::rgba8(200, 200, 200), false,
                           platform::SpriteShape::Rect);
    unit.magicIcon = &shape(root, "magicIcon", {0.2f, 0.2f}, Color::rgba8(120, 120, 255), false,
                            platform::SpriteShape::Rect);
    unit.mshieldIcon = &shape(root, "mshieldIcon", {0.2f, 0.2f}, Color::rgba8(90, 160, 255), false,
                              platform::SpriteShape::Rect);
    unit.skillIcon = &shape(root, "skillIcon", {0.2f, 0.2f}, Color::rgba8(255, 255, 255), false,
                            platform::SpriteShape::Rect);
}

// Where an enemy's drops rise from: one picture for an ordinary drop, six for a boss's.
void buildDrops(ZNEnemyController& drops, Object& root) {
    ui::Node canvas = ui::node(root, "DropCanvas").size(400, 400).scale(0.01f);
    canvas.add<platform::Canvas>().overrideSorting = true;
    ui::Node one = canvas.child("dropItemImg").size(64, 64).at(0, 60);
    drops.dropItemImg = &one.image({}, Color::white());
    one.object().setActive(false);
    ui::Node box = canvas.child("dropItems").size(400, 80).at(0, 60);
    box.add<platform::CanvasGroup>().alpha = 0;
    for (int i = 0; i < 6; ++i) {
        ui::Node slot = box.child("dropItem" + std::to_string(i)).size(56, 56).at(-150.0f + 60.0f * float(i), 0);
        slot.image({}, Color::white());
        slot.object().setActive(false);
    }
    drops.dropItems = &box.object();
}

Object& build(platform::Engine& engine, Object* parent, Kind kind) {
    platform::Engine::BuildScope scope(engine);
    const bool hero = kind == Kind::Hero;
    Object& root = engine.createObject(hero ? "HERO" : "ENEMY", parent);
    root.tag = std::string(hero ? ZNConstants::HERO_TAG : ZNConstants::ENERMY_TAG);
    auto& unit = root.addComponent<ZNBattleUnit>();
    unit._battleUnitType = hero ? ZNConstants::CharacterType::Hero : ZNConstants::CharacterType::Enemy;
    unit.isFacingRight = hero;
    unit.isBoss = kind == Kind::Boss;

    Object& stats = engine.createObject("Stats", &root);
    if (hero)
        stats.addComponent<ZNHeroController>();
    else
        buildDrops(stats.addComponent<ZNEnemyController>(), root);
    // The skill row: a canvas of its own that the turn engine moves to the bottom of the
    // field at the unit's turn.
    // The panel's own scale is set by the unit (1.2); its holder brings it to world size.
    Object& panelHolder = engine.createObject("ActionPanelHolder", &root);
    panelHolder.transform.localScale = {0.01f, 0.01f};
    ui::Node panelNode = ui::node(panelHolder, "ActionPanel").size(400, 120);
    panelNode.add<platform::Canvas>().overrideSorting = true;
    Object& panel = panelNode.object();
    auto& apc = panel.addComponent<ZNActionPanelController>();
    apc._Battle = &unit;
    apc.skillPos = {{130, 0}, {260, 0}, {390, 0}};
    auto& panelGroup = panel.addComponent<platform::CanvasGroup>();
    panelGroup.alpha = 0;
    panelGroup.interactable = false;
    // Taps on the unit: the turn engine's ray looks for this box on the unit layer.
    root.layer = platform::layers::add(engine, std::string(BattleUnitTemplates::kUnitLayer));
    auto& box = root.addComponent<platform::BoxCollider2D>();
    box.size = kind == Kind::Boss ? Vec2{2.0f, 2.4f} : Vec2{1.0f, 1.4f};
    if (kind == Kind::Boss) box.offset = {0, kBossLift};

    Object& gold = engine.createObject("Gold", &root);
    auto& goldController = gold.addComponent<ZNGoldController>();
    // The caption is laid out in pixels on a canvas at the world's scale, as the status line
    // is: straight on the world object its letters would be world units tall.
    ui::Node goldCanvas = ui::node(gold, "GoldCanvas").size(400, 100).scale(0.01f);
    goldCanvas.add<platform::Canvas>().overrideSorting = true;
    goldController.goldText = &label(goldCanvas.object(), "goldText", 0, 30, false);
    goldController.goldParent = &engine.createObject("goldParent", &gold);

    Object& model = engine.createObject("unit_model", &root);
    model.addComponent<platform::CanvasGroup>();
    unit.unit_model = &model;
    // A seat shows its figure at 0.6 of the figure's own size, so three fit in a column.
    Object& figure = engine.createObject("unit_character_model", &model);
    figure.transform.localScale = {kSeatFigureScale, kSeatFigureScale};
    if (kind == Kind::Boss) figure.transform.localPosition = {0, kBossLift};
    unit.unit_character_model = &figure.addComponent<CharacterModelController>();
    buildEffects(unit, root, kind);
    buildStatus(unit, root, kind);
    return root;
}

}  // namespace

void registerBattleUnitTemplates(platform::Engine& engine) {
    auto add = [&engine](const char* path, Kind kind) {
        engine.resources().registerTemplate(
            path, [kind](platform::Engine& e, Object* parent) -> Object& { return build(e, parent, kind); });
    };
    add(BattleUnitTemplates::kHero, Kind::Hero);
    add(BattleUnitTemplates::kEnemy, Kind::Enemy);
    add(BattleUnitTemplates::kBoss, Kind::Boss);
}
