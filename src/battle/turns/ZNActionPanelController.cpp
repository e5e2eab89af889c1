/*
 * Fills a unit's panel with skill buttons and picks the skill to use when nobody chooses.
 * initActionPanel creates the buttons from templates and then gathers them into skillGroups, which
 * the other methods work on. The order in that list matters: the first entry is the fallback, and
 * the rest are tried from front to back.
 */
#include "battle/turns/ZNActionPanelController.h"

#include "battle/turns/ZNBasicSkillController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/turns/ZNSkillRegistry.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/ui/graphic.h"

void ZNActionPanelController::initActionPanel(const std::vector<std::string>& skills, int id) {
    skillNames = skills;
    heroId = id;
    // The basic attack is added only to a panel without skills, and before the named ones, so that
    // it comes first among the children.
    if (gameObject().getComponentsInChildren<ZNBasicSkillController>(true).empty()) addBasicAttack();
    for (size_t k = 0; k < skills.size(); ++k)
        addSkill(skills[k], k < skillPos.size() ? skillPos[k] : platform::Vec2{}, id);
    // Gathered from the children and not from the results of addSkill, so buttons already on the
    // panel count and names that gave no button leave no gap.
    skillGroups.clear();
    for (ZNBasicSkillController* s : gameObject().getComponentsInChildren<ZNBasicSkillController>(true))
        skillGroups.emplace_back(s);
    if (!_defalutSkill && !skillGroups.empty()) _defalutSkill = skillGroups.front();
    _battleManager = gameObject().getComponentInParent<ZNBattleManager>();
}

void ZNActionPanelController::addBasicAttack() {
    // A panel with no unit attached counts as a knight's.
    const bool knight = !_Battle || _Battle->isHero();
    const auto key = knight ? ZNSkillRegistry::kKnightAttackKey : ZNSkillRegistry::kEnemyAttackKey;
    engine().resources().instantiate(ZNSkillRegistry::templatePath(key), &gameObject());
}

ZNBasicSkillController* ZNActionPanelController::addSkill(const std::string& name, platform::Vec2 pos,
                                                          int id) {
    int index = ZNSkillRegistry::indexOf(name);
    const bool boss = index < 0 && ZNSkillRegistry::isBossKey(name);
    if (index < 0 && !boss) {
        platform::logWarning("action panel: unknown skill \"", name, "\", made as Taunt");
        index = 0;
    }
    // The key only views the name or the registry's own table, so it must not be kept beyond this
    // call.
    const std::string_view key = boss ? std::string_view(name) : ZNSkillRegistry::keys()[size_t(index)];
    const std::string path = ZNSkillRegistry::templatePath(key);
    if (!engine().resources().hasTemplate(path)) {
        if (ZNSkillRegistry::Instance().firstReport(key))
            platform::logInfo("action panel: skill \"", key, "\" is not built yet; no button");
        return nullptr;
    }
    platform::Object* o = engine().resources().instantiate(path, &gameObject());
    ZNBasicSkillController* skill = o ? o->getComponent<ZNBasicSkillController>() : nullptr;
    if (!skill) return nullptr;
    o->transform.localScale = {1, 1};
    o->transform.localPosition = pos;
    if (isRareKnightId(id)) skill->isRareKnight = true;
    skill->initIcon(id == 10000006 || id == 10000007);
    return skill;
}

void ZNActionPanelController::DeactiveAllBtn() {
    for (auto& s : skillGroups)
        if (s) s->DeactiveBtn();
}

void ZNActionPanelController::chooseASkillFromSkillGroup() {
    if (skillGroups.empty()) return;
    _currentSkill = skillGroups.front();
    platform::logInfo("chooseSkill", _currentSkill ? _currentSkill->gameObject().name() : std::string());
    // The first skill that is ready, active and content with its own condition wins, so list order
    // is priority: with attack, a passive, B and C both ready, B is taken. If none qualifies, the
    // first entry stays chosen without being checked.
    for (size_t i = 1; i < skillGroups.size(); ++i) {
        ZNBasicSkillController* s = skillGroups[i].get();
        if (s && s->isSkillAvailable() && !s->isPassive && s->isSkillMeetConditionToAutoRelease()) {
            _currentSkill = s;
            return;
        }
    }
}

