#pragma once
// One candidate seat of the hire panel: shows the record "Employer" + (index + 1) and,
// while the panel is open, opens its knight on the candidate card when tapped. The cell
// values `itemId`, `itemExp`, `itemLevel` say what the seat offers (id 0: nothing).
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform
class CharacterModelController;
class KVHirePanel;
class ZNHero;

class KVSingleHireItem : public platform::Component {
public:
    int employerIndex = 0;
    int employerID = 0;
    int employerLv = 0;
    int hireBtnIndex = 0;  // the seat number the card's hire takes
    int itemId = 0;
    Number itemExp;
    int itemLevel = 0;

    platform::Ref<KVHirePanel> panel;
    platform::Ref<CharacterModelController> employerImg;
    platform::Ref<platform::Button> employerBtn;
    platform::Ref<platform::Image> frameImg, careerIcon;
    platform::Ref<platform::Text> employerNameText, employerLvText, fightForceText;
    platform::Ref<platform::Object> employerEmptyText;

    void Awake() override;
    void updateEmployer();
    // The seat's tap: the candidate card shows this seat's knight.
    void tapped();

private:
    void showHired();
    ZNHero& findHero();
    platform::Ref<ZNHero> hero_;
};
