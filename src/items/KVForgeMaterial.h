#pragma once
// The material layer over the forge: the kind and level being forged, the materials one
// forge needs with the counts owned, and the forge sequences of one and ten items. The
// sequences change saved values only in their last step, and forge exactly what was
// tapped: kind, level and materials are fixed at the tap.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <array>
#include <string>

namespace platform {
class Image;
class Object;
class Text;
} // namespace platform
class KVBagPanel;
class KVForgePanel;
class KVForgeSuccess;
class KVForgeTenSuccess;

class KVForgeMaterial : public platform::Component {
  public:
    using Kind = ZNConstants::ForgeType;
    static constexpr int kSlots = 4;
    // "No limit" of a slot that needs nothing.
    static constexpr int kUnlimited = 999999;
    static constexpr int kPotionMaxLevel = 5;

    // What one forge of a kind and level takes; slot 4 id 0 means there is no fourth.
    struct Requirement {
        std::array<int, kSlots> ids{}, counts{};
    };

    Kind forgeType = Kind::Handheld;
    int forgeMaxLevel = 1;
    int forgeLevel = 1;
    int materialId1 = 0, materialId2 = 0, materialId3 = 0, materialId4 = 0;
    int materialReqNum1 = 0, materialReqNum2 = 0, materialReqNum3 = 0, materialReqNum4 = 0;
    std::string forgeMaterialStr;
    // Set from the tap of either forge button (or the repeat forge) until its results show.
    bool isProcessForge = false;

    platform::Ref<KVForgeSuccess> forgeSuccess;
    platform::Ref<KVForgeTenSuccess> forgeTenSuccess;
    platform::Ref<platform::Object> forgeSuccessLayer, forgeTenSuccessLayer, forgeAnimPanel, forgeAnim, material4Trans;
    platform::Ref<KVForgePanel> forgePanel;
    platform::Ref<KVBagPanel> bagPanel;
    platform::Ref<platform::Text> forgeMaxLevelText, forgeLevelText;
    std::array<platform::Ref<platform::Image>, kSlots> materialImg;
    std::array<platform::Ref<platform::Text>, kSlots> materialReqNumText, materialOwnNumText, materialNameText;

    void OnDisable() override;

    void initForgeMaterialPanel();
    void setMaterialReq();
    void parseMaterials();
    void updateMaterialState();
    static std::string getTextColor(int num1, int num2);
    void createMaterial1DropHint() { createMaterialDropHint(materialId1); }
    void createMaterial2DropHint() { createMaterialDropHint(materialId2); }
    void createMaterial3DropHint() { createMaterialDropHint(materialId3); }
    static void createMaterialDropHint(int id);

    void forgeLevelReduceBtnTapped();
    void forgeLevelAddBtnTapped();
    void produceBtnTapped() { produce(false); }
    void produceTenBtnTapped() { produce(true); }
    void closeBtnTapped();

    Requirement requirement() const;
    bool checkMaterialEnough(bool isTen) const { return materialsEnough(requirement(), isTen); }
    bool checkBagUpToMaxNum(bool isTen) const { return bagFull(forgeType, isTen); }
    int checkRepeatForgeNum(bool isTen) const;
    void consumeMaterial(bool isTen) { consume(requirement(), isTen); }
    static int getForgeSuccessExp(int forgeLevel, int forgeNum) { return forgeLevel * forgeNum; }
    // Essence paid by one forge of a level: 1 up to level 5, 2 at 6, 3 from 7.
    static int essenceOf(int forgeLevel);
    void showBagBtnPanel();

    static bool materialsEnough(const Requirement& need, bool isTen);
    static bool bagFull(Kind kind, bool isTen);
    static void consume(const Requirement& need, bool isTen);

  private:
    void produce(bool isTen);
    void countClassQuests(Kind kind, int count);
    void updateMaterial(int slot);
    platform::Sequence IEForgeOneAnim() { return IEForge(false, forgeType, forgeLevel, requirement()); }
    platform::Sequence IEForgeTenAnim() { return IEForge(true, forgeType, forgeLevel, requirement()); }
    platform::Sequence IEForge(bool isTen, Kind kind, int level, Requirement need);
    void showResults(bool isTen, Kind kind, int level);
};
