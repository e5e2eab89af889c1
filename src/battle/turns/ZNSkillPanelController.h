#pragma once
// The row of a knight's skill icons on the knight screens; its button opens the skill
// detail for the row's skills.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Image;
}
class ZNBasicProperty;
class ZNSkillDetailController;

class ZNSkillPanelController : public platform::Component {
  public:
    std::vector<platform::Ref<platform::Image>> skillImgs;
    std::vector<std::string> skillNames;
    std::vector<int> skillIds;
    std::vector<std::string> allSkillsSprites; // icons by skill number
    platform::Ref<ZNSkillDetailController> skillDetailController;
    const ZNBasicProperty* _hero = nullptr;
    int currheroId = 0;

    void initSkillPanel(const std::vector<std::string>& skills, const ZNBasicProperty* hero, int heroId);
    void showSkillsDetailPanel();
    void showSkillsDetail(const std::vector<int>& ids, const std::vector<std::string>& names,
                          const ZNBasicProperty* hero, int heroId);

    // A skill's number by its name; any other name is 0.
    static int skillNumber(std::string_view name);
    // Knights whose row shows the "_2" icons.
    static bool showsRareIcons(int heroId);
};
