#pragma once
// The skills by key: the fixed list of the 39 career-skill keys in index order, the
// skill templates table ("Data/skillTemplates": one row per key, plus the knights' and
// enemies' basic attacks) and the interface templates "Skills/" + key that make a skill
// button. A skill folder registers its classes with registerSkill; a key whose class is
// not registered yet makes no button.
#include "battle/turns/ZNBasicSkillController.h"
#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/engine/singleton.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class ZNSkillRegistry : public platform::Singleton<ZNSkillRegistry> {
  public:
    static constexpr int kSkillCount = 39;
    static constexpr std::string_view kKnightAttackKey = "Attack";
    static constexpr std::string_view kEnemyAttackKey = "EnemyAttack";
    static const std::array<std::string_view, kSkillCount>& keys();
    // The key's index, or -1 when the key is not one of the 39.
    static int indexOf(std::string_view key);
    // The skills a knight of a career carries at a star count: the career's three keys in
    // order (careers hold three consecutive keys of the list), the second from
    // SKILL2_UNLOCK_REQ_STARNUM stars, the third from SKILL3_UNLOCK_REQ_STARNUM; none for a
    // number outside the careers.
    static std::vector<std::string> careerSkills(int career, int starNum);
    // The skills boss templates put on enemies' panels, outside the career list.
    static constexpr std::array<std::string_view, 4> kBossKeys{"Rage", "BossAOE", "BossHeal", "BossShield"};
    static bool isBossKey(std::string_view key);
    // The icon of each skill number up to 49 from the templates, "Sprites/empty" where
    // none has it; and the icon of one number (the basic attack is 99).
    std::vector<std::string> iconsByNumber();
    std::string iconOf(int skillIndex);
    static std::string templatePath(std::string_view key) { return "Skills/" + std::string(key); }

    // "Skills/" + key: an object named after the key with a button, the icon image and
    // the skill component, its template fields set from the key's row.
    template <class Skill> static void registerSkill(platform::Engine& engine, std::string key) {
        engine.resources().registerTemplate(
            templatePath(key), [key](platform::Engine& e, platform::Object* parent) -> platform::Object& {
                platform::Object& o = makeButton(e, parent, key);
                Instance().applyTemplate(o.addComponent<Skill>(), key);
                return o;
            });
    }

    // The key's row of the skill templates, or none.
    const TableRow* row(std::string_view key);
    void applyTemplate(ZNBasicSkillController& skill, std::string_view key);
    // True the first time a key is reported as unbuilt, so the log says it once.
    bool firstReport(std::string_view key);

  private:
    static platform::Object& makeButton(platform::Engine& engine, platform::Object* parent,
                                        const std::string& key);
    const ResourceTable& templates();  // read on first use
    ResourceTable table_;
    std::vector<std::string> reported_;
};

// The basic attacks of knights and enemies.
void registerBasicAttacks(platform::Engine& engine);
