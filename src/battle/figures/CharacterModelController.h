#pragma once
// Shows a figure on a battle seat, an action-bar marker, a knight card or a team slot:
// from a knight's hash code or a knight's or enemy's id it picks the model kind, makes
// that kind's figure from its template on first use, hides every other kind and
// dresses the figure. Looks follow from the id alone.
#include "battle/figures/CharacterModel.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <string>
#include <string_view>

class CharacterModelController : public platform::Component {
public:
    using CharacterModelType = ZNConstants::CharacterModelType;
    using CharacterAnimType = ZNConstants::CharacterAnimType;
    static constexpr int kModelKinds = 32;

    // characterModel1 to characterModel32 of the kinds 0 to 31: made on first need.
    std::array<platform::Ref<CharacterModel>, kModelKinds> characterModels;
    platform::Ref<CharacterModel> _currentCharacterModel;
    bool isModelAlignBottom = false;

    CharacterModel* characterModel(int kind) const;  // the cached figure, or none
    CharacterModel* currentCharacterModel() const { return _currentCharacterModel.get(); }

    // An owned knight, facing right; its worn main-hand item replaces the right weapon.
    void initCharacterModel(int hashcode, CharacterAnimType animType, float scale);
    // A knight kind that need not be owned, or an enemy (`Enemy`) by its "enemyAnim" rows.
    void initCharacterModelById(int id, CharacterAnimType animType, float scale, bool isFacingRight);
    // Hides every figure; the current figure stays current.
    void setEmptyCharacterModel();
    void setModelActiveByIndex(int index);
    void checkModelExist(CharacterModelType modelType);
    void setCurrentCharacterModel(CharacterModelType modelType);
    static std::string getFileNameByAnimType(CharacterAnimType animType);
    static int getInteger(std::string_view s);

    // The kind of a knight id: the nine special knights by table, every other id / 100000.
    static int modelKindOfKnight(int heroId);

private:
    struct Looks {
        int head, body, equip1, equip2;
    };
    static Looks looksOf(int id);
    void show(int kind, int id, int hashcode, const Looks& looks, float scale, bool isFacingRight);
};
