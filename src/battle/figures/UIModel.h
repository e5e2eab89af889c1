#pragma once
// A light figure for panels: one armature with head, body and two weapon slots, a face
// and female hair, dressed from a linked id with the same seeded draws as the knights'
// figures, so one id looks the same on every panel. A panel that shows a whole figure
// instead links a model controller, which the same id dresses.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

#include <string>
#include <string_view>

namespace platform {
class Armature;
class ArmatureSlot;
class Object;
class SpriteRenderer;
}  // namespace platform

class CharacterModelController;

class UIModel : public platform::Component {
public:
    static constexpr std::string_view EMPTY_FILE_ROOT = "Sprites/empty";
    static constexpr float kPixelsPerUnit = 100;

    int _headIndex = 0;
    int _bodyIndex = 0;
    platform::Ref<platform::Armature> _armatureComp;
    platform::Ref<platform::ArmatureSlot> _headSlot, _bodySlot, _leftWeaponSlot, _rightWeaponSlot;
    platform::Ref<platform::SpriteRenderer> _replaceHeadImg, _replaceBodyImg;
    int linkedId = 0;
    platform::Ref<platform::SpriteRenderer> _replaceEquipImg;  // both weapon slots
    platform::Ref<platform::Object> headContainer;
    // The whole-figure form: the controller the id dresses, and the animation asked for.
    int modelId = 0;
    std::string animation;  // "" before the first
    bool loop = true;
    platform::Ref<CharacterModelController> model;

    void initCharacterModel(int linkedID);
    void SetupSuit();
    void setupSlot();
    void callbackSuitSetupCompleted();
    void replaceSlotDisplay(platform::SpriteRenderer* img, platform::ArmatureSlot* slot);
    static platform::Vec2 getFemaleHeadOffset(int randInx);
    void changeModelAnim(const std::string& animName, bool isLoop);
    // Remembers the animation and plays it on the armature, when there is one.
    void PlayAnimation(std::string_view name, bool looping);

private:
    void sizeToPicture(platform::SpriteRenderer& img);
};
