#pragma once
// One node of the temple: its icon, its prerequisites' arrows (faint below level 5) and its
// lock. A node opens once every prerequisite has reached level 5.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "rules/ZNRecordKinds.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {
class Image;
class Object;
}  // namespace platform
class KVSkillTemple;
class KVTempleDetail;

class KVSingleTemple : public platform::Component {
  public:
    using TempleType = ZNTempleType;
    static constexpr int kOpenLevel = 5;
    static constexpr float kFaintAlpha = 150.0f / 255.0f;

    TempleType templeType = TempleType::Dodge;
    ZNConstants::CareerType careerType = ZNConstants::CareerType::Soldier;
    bool enable = true;
    TempleType reqType1 = TempleType::NONE, reqType2 = TempleType::NONE;
    int reqLevel1 = 0, reqLevel2 = 0;
    int skillIndex = 0;
    platform::Ref<platform::Image> iconImg, arrow1, arrow2;
    platform::Ref<platform::Object> lockImg;
    std::vector<std::string> skillSps;  // the six stat nodes' icons
    platform::Ref<KVTempleDetail> templeDetail;
    platform::Ref<KVSkillTemple> skillTemple;

    // The node's prerequisites, NONE where there is none.
    static std::pair<TempleType, TempleType> prerequisites(TempleType type);

    void initTemple();
    void BtnTapped();

  private:
    static void drawArrow(platform::Image* arrow, bool present, int level);
};
