#pragma once
// One structure of the tamer quest's first step: one material handed in up to its
// need, shown as "need/have", and a built picture once the need is met.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>

namespace platform {
class Button;
class Image;
class Object;
class Text;
}  // namespace platform
class KVTamerPanel;

// The material cell of a structure; its have count is the record's progress entry.
class KVStructureMaterial : public platform::Component {
public:
    static constexpr std::array<int, 5> materialIdList{10099, 10100, 10101, 10102, 10103};
    static constexpr std::array<int, 5> materialNeedList{300, 300, 200, 100, 100};
    platform::Ref<platform::Text> nameText, countText;
    platform::Ref<platform::Image> iconImg;
    platform::Ref<platform::Object> _mask;
    platform::Ref<platform::Button> button;
    bool isFinish = false;
    int index = 0;

    void InitMaterial(int i);
    void UpdateCount();
    int have() const;
    int need() const { return materialNeedList[size_t(index)]; }
    int id() const { return materialIdList[size_t(index)]; }
    // Hands in up to `n`, never past the need; nothing once built.
    void Consume(int n);
};

class KVSingleStructure : public platform::Component {
public:
    platform::Ref<platform::Object> CompleteImg;
    platform::Ref<KVStructureMaterial> material;
    platform::Ref<KVTamerPanel> panel;

    void InitStrcture(int index);
    void RefreshState();
    bool built() const;
    void MaterialBtnClick();
};
