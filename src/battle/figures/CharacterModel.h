#pragma once
// An animated figure of a knight or an enemy: an armature whose head, body, hands, feet
// and weapons show replaceable pictures. Each model kind has a member class that knows
// its slots and how its looks are drawn; every draw is seeded by the figure's id, so a
// knight looks the same on every screen and in every run.
#include "foundations/ZNConstants.h"
#include "platform/anim/armature.h"
#include "platform/anim/sprite_renderer.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <map>
#include <string>
#include <string_view>

class CharacterModel : public platform::Component {
public:
    using CharacterModelType = ZNConstants::CharacterModelType;

    static constexpr std::string_view EMPTY_FILE_ROOT = "Sprites/empty";
    static constexpr std::string_view EQUIP_FILE_ROOT = "Sprites/EquipImage/";

    CharacterModelType modelType = CharacterModelType::CharacterModelType1;
    bool isFinalBossModel = false;
    platform::Ref<platform::Armature> _armatureComp;

    platform::Ref<platform::ArmatureSlot> _headSlot, _bodySlot, _leftHandSlot, _rightHandSlot;
    platform::Ref<platform::ArmatureSlot> _leftWeaponSlot, _rightWeaponSlot, _leftFootSlot, _rightFootSlot;

    int _headIndex = -1, _bodyIndex = -1, _leftHandIndex = -1, _rightHandIndex = -1;
    int _leftWeaponIndex = -1, _rightWeaponIndex = -1, _leftFootIndex = -1, _rightFootIndex = -1;

    bool _facingRight = true;
    bool _isDead = false;

    // The pictures put into the slots; any may be absent on a template.
    platform::Ref<platform::SpriteRenderer> _replaceHeadImg, _replaceBodyImg;
    platform::Ref<platform::SpriteRenderer> _replaceHandLeftImg, _replaceHandRightImg;
    platform::Ref<platform::SpriteRenderer> _replaceFootLeftImg, _replaceFootRightImg;
    platform::Ref<platform::SpriteRenderer> _replaceEquipLeftImg, _replaceEquipRightImg;

    // "HeadContainer": face plus hair, made by the suit-completion step (or the template's).
    platform::Ref<platform::Object> headContainer;

    int linkedCharacterId = 0;
    int linkedCharacterHashcode = 0;  // 0: not an owned knight
    bool isModelAlignBottom = false;
    float scaleRatio = 5;
    float PixelImgToImgRatio = 100;
    float hairPixelImgToImgRatio = 100;
    bool isEnemy = false;  // set by the battle unit before the death animation
    bool isBoss = false;

    // ---- member operations -------------------------------------------------------------
    virtual void setupSlot() {}
    virtual void initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id,
                                    int equip1Id, int equip2Id, float scale);
    virtual void changeRandomSuit() {}
    virtual void SetupSuit() {}

    // ---- animation ---------------------------------------------------------------------
    // Dead figures ignore calls; final bosses only shake; "hurt" plays at half speed;
    // "die" once starts the death sequence.
    void changeModelAnim(std::string_view animName, bool isLoop);
    void setFaceDir(bool isFacingRight);
    void setReplaceImgsState(bool state);

    // ---- dressing ----------------------------------------------------------------------
    void replaceSlotDisplay(platform::SpriteRenderer* img, platform::ArmatureSlot* slot);
    // A picture into an image followed by replaceSlotDisplay; either may be absent.
    void dress(platform::SpriteRenderer* img, const std::string& picture, platform::ArmatureSlot* slot);
    static std::string getHandheldImageName(int id);
    // Face and hair after a knight member's SetupSuit.
    void callbackSuitSetupCompleted();
    static platform::Vec2 getMaleHeadOffset(int randInx);
    static platform::Vec2 getFemaleHeadOffset(int randInx);
    // The face of a figure seeded by its id: one of 38, now and then the plain one.
    static std::string facePicture(int id);

    // What the figure shows, for screens and tests that must not draw: per slot name the
    // picture its display shows ("" for the template's own shape), plus "face" and
    // "hair" once the head holder is dressed.
    std::map<std::string, std::string> dressPlan() const;

    void OnEnable() override;
    void Update() override;

    // Whether an object is a battle unit (the unit's class answers; it lives above the
    // figure). Unset: no object is one.
    static inline bool (*isBattleUnit)(const platform::Object&) = nullptr;

protected:
    // The monster members' rules: the circus run, the level within its hundred, a draw
    // keyed by the enemy id and the dimension count, an unseeded draw [a, b).
    static bool isCircus();
    static int levelInHundred();
    int drawByDimension(int a, int b) const;
    static int unseededRange(int a, int b);
    // The figure stands in a battle seat: its fourth ancestor is a battle unit.
    bool inBattleSeat() const;
    platform::Object* ancestor(int n) const;
    // The slot of that name in the armature, or none.
    platform::ArmatureSlot* findSlot(const char* name) const;
    void playIdleLoop();
    // Local scale (s, s), x negative while facing left.
    void applyScale(float s);
    // The local-position step of the monster members.
    void moveBy(float dx, float dy);
    // The seeded look draws of a knight member.
    int drawById(int a, int b, int key) const;

private:
    platform::Sequence IEDie();
    void shake();
    void dressHair(platform::SpriteRenderer& headImg);
};
