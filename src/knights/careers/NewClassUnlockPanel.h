#pragma once
// The hub of the four later careers: the chosen career's picture, name and level, its
// description, a level-up for elf stones once it is unlocked, and the way into its own
// unlock quest. A career counts as unlocked from level 1; the highest level is 30.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Image;
class Object;
class Text;
}  // namespace platform

class NewClassUnlockPanel : public platform::Component {
public:
    using Career = ZNConstants::CareerType;
    static constexpr int kMaxLevel = 30;
    // The assassin's and the pugilist's quest panels belong to the town, which binds them.
    struct Hooks {
        HXHook<> shadowHall{"assassin quest panel (shadow hall)"};
        HXHook<> fightingTavern{"pugilist quest panel (fighting tavern)"};
        // A knight picked for the fighting tavern (the picker's new-career purpose).
        HXHook<int> tavernKnightChosen{"fighting tavern knight choice"};
    };
    static Hooks& hooks(platform::Engine& engine);

    Career selectCareerType = Career::Pugilist;
    std::vector<Career> UnlockCareer{Career::Assassin, Career::Pugilist, Career::Dancer, Career::Tamer};
    // Elf stones per level-up, the same at every level.
    std::map<Career, int> UpPrice{
        {Career::Assassin, 1000}, {Career::Pugilist, 1000}, {Career::Dancer, 1500}, {Career::Tamer, 1500}};
    std::map<Career, std::string> careerBg;
    std::map<Career, platform::Ref<platform::Object>> classPanels;  // dancer and tamer quests
    std::map<Career, platform::Ref<platform::Object>> selectBg;
    platform::Ref<platform::Image> bg;
    platform::Ref<platform::Text> careerName, description, tip;
    platform::Ref<platform::Object> upgradeBtn, DebugBtn;
    int selectUpLv = 0;

    void Show();
    void Refresh();
    void SelectClassBtnTapped(int classId);
    void EnterBtnTapped();
    void UpgradeBtnTapped();
    void CloseBtnTapped();
#ifdef VANTORELS_DEV_TOOLS
    void DebugBtnTapped();
#endif

    static NewClassUnlockPanel* find(platform::Engine& engine);
    // The career's enumeration name ("Assassin", …), the stem of its terms.
    static std::string careerName_(Career career);
};
