/*
 * Builds the markers of the action bar and decides whose turn comes next by moving them.
 * ActionInit makes one marker per unit and sets the bar going; Update slides them and, when one
 * arrives, closes the gate isWaitingAction and calls the turn engine. The bar then stands still
 * until startAction sends that marker back and opens the gate. The flag isActed holds a marker at
 * its start until the cycle ends, except in speed mode, where it is cleared on the way back and
 * markers circle independently.
 */
#include "battle/turns/ZNActionBarManager.h"

#include "battle/figures/CharacterModelController.h"
#include "battle/turns/ZNActionUnit.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "platform/anim/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/ui/world.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
using platform::Color;
using platform::Object;

bool asleep(const ZNBattleUnit& u) { return u._currentSleepState == ZNConstants::SleepType::Sleep; }

// In bar units: the disc behind a marker's figure, and the figure's scale, which keeps
// a marker within its lane (the lanes are 28 apart).
constexpr float kMarkerDisc = 26, kMarkerFigure = 18;

// The figure draws in the marker's order too, just over its own disc.
void sortFigure(Object& o, int order) {
    if (auto* g = o.getComponent<platform::SortingGroup>()) g->sortingOrder = order;
    for (auto& child : o.children()) sortFigure(*child, order);
}

Object& background(Object& parent, std::string name, Color color, bool shown) {
    Object& o = parent.engine().createObject(std::move(name), &parent);
    auto& s = o.addComponent<platform::SpriteRenderer>();
    s.size = {kMarkerDisc, kMarkerDisc};
    s.color = color;
    s.shape = platform::SpriteShape::Ellipse;
    o.setActive(shown);
    return o;
}
}  // namespace

void ZNActionUnit::showAsleep(bool sleeping) {
    // Exactly one of the two discs ends up shown. When not sleeping, index 0 gives false == false
    // and is switched on, while index 1 gives true == false and is switched off.
    for (size_t i = 0; i < stateSprites.size(); ++i)
        if (auto* o = stateSprites[i].get()) o->setActive((i == 1) == sleeping);
    stateBgImage = stateSprites[sleeping ? 1 : 0];
}

void registerActionUnitTemplate(platform::Engine& engine) {
    // The builder sets up only what all markers share; speed, lane, draw order and the figure
    // itself are filled in by makeMarker.
    engine.resources().registerTemplate(
        ZNActionBarManager::kMarkerTemplate, [](platform::Engine& e, Object* parent) -> Object& {
            platform::Engine::BuildScope scope(e);
            Object& root = e.createObject("ActionUnit", parent);
            auto& marker = root.addComponent<ZNActionUnit>();
            marker.stateSprites[0] = &background(root, "StateNormal", Color::rgba8(240, 230, 200), true);
            marker.stateSprites[1] = &background(root, "StateSleep", Color::rgba8(140, 150, 255), false);
            marker.stateBgImage = marker.stateSprites[0];
            Object& head = e.createObject("headImage", &root);
            head.transform.localScale = {kMarkerFigure, kMarkerFigure};
            marker.headImage = &head.addComponent<CharacterModelController>();
            return root;
        });
}

void ZNActionBarManager::Start() {
    if (!_battleManager) _battleManager = gameObject().getComponentInParent<ZNBattleManager>();
    if (!ActionUnitParent) ActionUnitParent = &gameObject();
}

bool ZNActionBarManager::continuous() const { return ZNGameManager::Instance().enableSpeedMode; }

void ZNActionBarManager::ActionInit(const std::vector<platform::Ref<ZNBattleUnit>>& allUnits) {
    isWaitingAction = true;
    // Repeats the fallback of Start, so that a call made before Start has run still has a parent.
    if (!ActionUnitParent) ActionUnitParent = &gameObject();
    std::vector<Object*> old;
    // The children are gathered first, so that destroying them cannot disturb the list being
    // walked.
    for (auto& child : ActionUnitParent->children()) old.push_back(child.get());
    for (Object* child : old) engine().destroy(*child);
    allActionUnit.clear();
    _currentActionUnit = nullptr;
    // The index is the place in the turn order and selects the speed, so allUnits must come
    // fastest first. A null unit still uses up its place: in {A, null, B}, B gets 85 and not 90.
    // Units past the eleventh get no marker. An entry may also be null when makeMarker fails,
    // which is why the loops below check.
    for (size_t i = 0; i < allUnits.size() && i < size_t(kMaxMarkers); ++i)
        if (ZNBattleUnit* u = allUnits[i].get()) allActionUnit.emplace_back(makeMarker(*u, int(i)));
    resetLastActionUnit();
    isWaitingAction = false;
}

ZNActionUnit* ZNActionBarManager::makeMarker(ZNBattleUnit& unit, int i) {
    Object* o = engine().resources().instantiate(kMarkerTemplate, ActionUnitParent.get());
    auto* marker = o ? o->getComponent<ZNActionUnit>() : nullptr;
    if (!marker) return nullptr;
    marker->speed = float(speedLevels[size_t(i)]);
    marker->isEnemy = !unit.isHero();
    // Faster markers draw on top: their order is their speed.
    if (auto* s = marker->stateSprites[0] ? marker->stateSprites[0]->getComponent<platform::SpriteRenderer>() : nullptr)
        s->sortingOrder = speedLevels[size_t(i)];
    o->transform.localPosition = marker->isEnemy ? startPosBottom : startPosTop;
    if (CharacterModelController* head = marker->headImage.get()) {
        if (marker->isEnemy) {
            head->initCharacterModelById(unit.unitId, ZNConstants::CharacterAnimType::Enemy,
                                         unit.isBoss ? 0.15f : 0.3f, true);
        } else {
            ZNDataManager& dm = ZNDataManager::Instance();
            // The career number is cast straight to an animation type, so the two numberings have
            // to stay in step.
            const int career = ZNDataManager::getHeroCareerById(dm.getHeroIdByHashCode(unit.unitHashcode));
            head->initCharacterModel(unit.unitHashcode, ZNConstants::CharacterAnimType(career), 0.3f);
        }
    }
    // Done after the figure is initialised, because the walk reaches only the child objects that
    // exist by then.
    if (marker->headImage) sortFigure(marker->headImage->gameObject(), speedLevels[size_t(i)]);
    o->transform.localScale = {1, 1};
    marker->showAsleep(asleep(unit));
    marker->_battleUnit = &unit;
    marker->isActed = false;
    // A dead unit keeps its marker, merely hidden, so refreshAllUnitStates can show it again after
    // a revival.
    if (unit.isDead) o->setActive(false);
    return marker;
}

void ZNActionBarManager::Update() {
    if (isWaitingAction || allActionUnit.empty() || ZNGameManager::Instance().isGamePaused) return;
    const float dt = engine().time().deltaTime();
    const size_t count = allActionUnit.size();
    for (size_t i = 0; i < count; ++i) {
        ZNActionUnit* m = allActionUnit[i].get();
        if (!m || m->isActed) continue;
        platform::Vec2& p = m->gameObject().transform.localPosition;
        // With the default settings the fastest marker covers 100 * 0.5 = 50 units a second and
        // crosses the 200 units in 4 seconds; the slowest, at speed 50, needs 8.
        if (p.x < endPos.x) p.x += dt * actionBarMoveSpeed * m->speed;
        if (p.x < endPos.x) continue;
        p.x = endPos.x;
        ZNBattleUnit* u = m->_battleUnit.get();
        // The last marker in the list is the slowest, so its arrival closes the cycle. That holds
        // for a dead unit as well, whose hidden marker goes on moving.
        const bool last = i + 1 == count;
        if (!u || u->isDead || asleep(*u)) {
            // Set before the return, because resetActionUnitPos clears it again in speed mode. The
            // other way round, the marker would stand still at its start.
            m->isActed = true;
            resetActionUnitPos(*m);
            if (u && !u->isDead && _battleManager) _battleManager->showNextActionUnit();
            if (last) resetAction();
            continue;
        }
        // The gate and the current marker are set before the turn engine is called. If the turn
        // ended within that call, startAction would find the right marker, and its opening of the
        // gate would not be undone here.
        isWaitingAction = true;
        _currentActionUnit = m;
        m->isActed = true;
        if (_battleManager) _battleManager->showNextActionUnit();
        if (!continuous() && last) resetAction();
        // One turn at a time: the markers after this one do not move in this frame and go on once
        // the gate opens.
        return;
    }
}

void ZNActionBarManager::resetActionUnitPos(ZNActionUnit& unit) {
    unit.gameObject().transform.localPosition = unit.isEnemy ? startPosBottom : startPosTop;
    if (continuous()) unit.isActed = false;
}

void ZNActionBarManager::resetLastActionUnit() {
    // The current marker is remembered after it has gone back, so its position is checked;
    // otherwise a marker already on its next run would jump to the start.
    if (ZNActionUnit* m = _currentActionUnit.get())
        if (m->gameObject().transform.localPosition.x >= endPos.x) resetActionUnitPos(*m);
}

void ZNActionBarManager::startAction() {
    // The marker must leave the end before the gate opens, or, with isActed cleared by the end of
    // a cycle, it would count as arriving again.
    resetLastActionUnit();
    isWaitingAction = false;
}

void ZNActionBarManager::resetAction() {
    for (auto& m : allActionUnit)
        if (m) m->isActed = false;
}

// Brings looks in line with the units without moving a marker. Update does not do this, so a
// death, revival or change of sleep shows on the bar only after this call.
void ZNActionBarManager::refreshAllUnitStates() {
    for (auto& ref : allActionUnit) {
        ZNActionUnit* m = ref.get();
        ZNBattleUnit* u = m ? m->_battleUnit.get() : nullptr;
        if (!u) continue;
        if (u->isDead) {
            m->gameObject().setActive(false);
            continue;
        }
        if (!m->gameObject().activeSelf()) m->gameObject().setActive(true);
        m->showAsleep(asleep(*u));
    }
}
