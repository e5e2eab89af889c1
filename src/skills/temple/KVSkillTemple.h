#pragma once
// The skill temple: thirteen career tabs, the chosen career's nine nodes and the detail
// pane. Opening it always starts on the soldier's Dodge node.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "skills/temple/KVSingleCareer.h"

#include <vector>

namespace platform {
class Engine;
}
class KVSingleTemple;
class KVTempleDetail;

class KVSkillTemple : public platform::Component, public KVSingleCareer::TempleTarget {
  public:
    static constexpr int kNodes = 9, kCareers = 13;

    std::vector<platform::Ref<KVSingleTemple>> temples;
    ZNConstants::CareerType careerType = ZNConstants::CareerType::Soldier;
    std::vector<platform::Ref<KVSingleCareer>> careerItems;
    platform::Ref<KVTempleDetail> templeDetail;

    void initTemple() override;
    void selectCareer(ZNConstants::CareerType career) override;
    void tapFirstTemple() override;
    void closeBtnTapped();
    void infoBtnTapped();

    // Shows the temple of the scene, building it on first use.
    static void open(platform::Engine& engine);

  private:
    static KVSkillTemple& build(platform::Engine& engine);
};
