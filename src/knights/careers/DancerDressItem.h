#pragma once
// One dress of the dancer quest's first step: four materials handed in over time; when
// all four reach their need the finished dress is given, once.
#include "data/GDETable.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Button;
class Image;
class Object;
}  // namespace platform
class DancerUnlockPanel;
class DressSingleMaterial;

class DancerDressItem : public platform::Component {
public:
    static constexpr int kFinishedDress[3] = {10095, 10096, 10097};

    std::vector<platform::Ref<DressSingleMaterial>> materialList;  // four cells
    std::vector<platform::Ref<platform::Button>> materialButtons;
    std::vector<std::string> dressSpriteList;  // 0 unfinished, 2 finished
    platform::Ref<platform::Image> dressImg;
    platform::Ref<platform::Object> group;  // the material cells
    platform::Ref<DancerUnlockPanel> panel;
    bool _isFinish = false;
    int dressIndex = 0;
    GDEIntListRef itemHaveCount;  // the player record's own list for this dress
    std::vector<int> itemNeedCount, itemIdList;

    void Init(int index, const GDEIntListRef& haveCount, const std::vector<int>& needCount,
              const std::vector<int>& idList, bool isFinish);
    void MaterialBtnClick(int index);

private:
    void InitAllState();
    void RefrshAllState();
    void showFinished();
};
