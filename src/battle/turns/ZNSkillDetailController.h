#pragma once
// The panel that describes skills: icon, name with its kind, mana cost and the
// description with the temple's values and the unit's current stats. Knight screens
// fill every position from a stat block; the battle fills the first position from the
// acting unit.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Image;
class Text;
} // namespace platform
class ZNBasicProperty;
class ZNBattleUnit;

class ZNSkillDetailController : public platform::Component {
  public:
    static constexpr int kSkillNumbers = 39;
    static constexpr int kBasicAttack = 99;
    static constexpr const char* kEmptyIcon = "Sprites/empty";
    static constexpr const char* kIconFolder = "Sprites/KVSkillIcon_assets/";
    static constexpr int kIconPrefix = 10; // a rare knight's detail icon: this much of the icon name + "_2"
    static const std::array<int, kSkillNumbers>& defaultOriginBuffs();
    static const std::array<int, kSkillNumbers>& defaultBuffs();

    std::vector<platform::Ref<platform::Image>> skillImgs;
    std::vector<platform::Ref<platform::Text>> skillNameTexts, skillMpConsumeTexts, skillTexts;
    std::vector<std::string> allSkillsSprites; // icons by skill number
    std::vector<int> skillOriginBuffs{defaultOriginBuffs().begin(), defaultOriginBuffs().end()};
    std::vector<int> skillBuffs{defaultBuffs().begin(), defaultBuffs().end()};

    void initSkillDetailPanel(const std::vector<int>& skills, const std::vector<std::string>& names,
                              const ZNBasicProperty* hero, int heroId);
    void addSkill(int position, int skill, const std::string& name, int mpConsume, const ZNBasicProperty* hero,
                  int heroId);
    void addSkill(int position, int skill, const std::string& name, int mpConsume, const ZNBattleUnit& hero,
                  int heroId);
    void showSkillDetailPanel();
    void closeBtnTapped();

    // The extra value of a skill from physical (STR) and magical power, as the
    // description shows it; empty for skills without one.
    static std::string getExtraSkillDesVal(int skill, const Number& str, const Number& mgDamage, int mgRate);
    static std::string getExtraSkillDesVal(int skill, const ZNBasicProperty& hero);
    static std::string getExtraSkillDesVal(int skill, const ZNBattleUnit& hero);
    static std::string getValDes(const Number& value);
    // The kind after a skill's name: magic for the mage's, priest's, 21-23 and 34.
    static bool isMagicSkill(int skill);

  private:
    // Fills one position; false when the skill number is negative.
    bool _addSkill(int position, int skill, const std::string& name, int mpConsume, int heroId);
    template <class T> T* at(const std::vector<platform::Ref<T>>& list, int position) const;
};
