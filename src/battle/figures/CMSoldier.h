#pragma once
// The knight pattern: slots "head", "body", "leftEquip", "rightEquip"; the head, body and
// weapon pictures by the four numbers drawn from the knight id, then face and hair.
// The other knight members change only the pictures and the scale factor.
#include "battle/figures/CharacterModel.h"

#include <optional>
#include <string>

class CMSoldier : public CharacterModel {
public:
    void setupSlot() override;
    void initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id,
                            int equip1Id, int equip2Id, float scale) override;
    void changeRandomSuit() override;
    void SetupSuit() override;

protected:
    // What a member changes; none leaves the image untouched.
    virtual float scaleFactor() const { return 1; }
    virtual std::optional<std::string> headPicture() const;
    virtual std::optional<std::string> bodyPicture() const;
    virtual std::optional<std::string> leftWeaponPicture() const;
    virtual std::optional<std::string> rightWeaponPicture() const;
    // The career's own weapon, before its number.
    virtual std::string defaultRightWeapon() const;

    // The worn item above 500, else the default weapon followed by its number.
    std::string mainHandPicture(const std::string& defaultRoot) const;
    // "Sprites/AnimationImage/body/b" + Rand(1, 31, id, 9): the common knight body.
    std::string commonBody() const;
    // root + "0" + n for n up to 9, root + n above: numbered pictures of one folder.
    static std::string numbered(const std::string& root, int n);
};
