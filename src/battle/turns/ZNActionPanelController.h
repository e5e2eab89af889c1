#pragma once
// A battle unit's panel of skills: its basic attack first, then the career skills added
// by key, one button each; the selected skill and the automatic choice. Showing the
// panel at a turn comes with the turns.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

#include <string>
#include <vector>

class ZNBasicSkillController;
class ZNBattleManager;
class ZNBattleUnit;

class ZNActionPanelController : public platform::Component {
  public:
    platform::Ref<ZNBattleUnit> _Battle;
    platform::Ref<platform::Object> activeSign; // template
    platform::Ref<ZNBasicSkillController> _currentSkill;
    platform::Ref<ZNBasicSkillController> _defalutSkill;
    // Every skill under the panel in hierarchy order, the basic attack first.
    std::vector<platform::Ref<ZNBasicSkillController>> skillGroups;
    std::vector<platform::Vec2> skillPos{{-120, 0}, {0, 0}, {120, 0}}; // template
    platform::Ref<ZNBattleManager> _battleManager;                     // the nearest one among the ancestors
    std::vector<std::string> skillNames;                               // the added skills, in the order added
    int heroId = 0;

    void initActionPanel(const std::vector<std::string>& skills, int heroId);
    // One button for a key; a key outside the career and boss lists makes Taunt's. None while the key's
    // skill is not built yet (logged once per key).
    ZNBasicSkillController* addSkill(const std::string& name, platform::Vec2 pos, int heroId);
    void DeactiveAllBtn();
    // At the unit's turn: refreshes the skills and, for a knight, fades the panel in and
    // taps the default skill. An enemy's panel stays invisible.
    void showActionPanel();
    void refreshSKillsState();
    void hideActionPanel();
    void hideEnemyActionPanel();
    // The basic attack, or the first later skill that is affordable, not passive and
    // whose own condition holds; whether it was used plays no part.
    void chooseASkillFromSkillGroup();

  private:
    float showAndHideTime = 0.01f;
    // The turn engine above the panel, else its unit's.
    ZNBattleManager* turnEngine() const;
    void addBasicAttack();
    static bool isRareKnightId(int id) { return id >= 10000001 && id <= 10000007; }
};
