#pragma once
// One mine of the mines panel: unlocked once with coins after a pass level, upgraded
// with coins up to its top level, and producing level × rate of its resource every
// second while it is shown, with a floating "+n". The values marked scene are set per
// mine when the panel is built.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "shell/game/HXHook.h"

#include <array>
#include <string>

namespace platform {
class Engine;
class Object;
class Text;
} // namespace platform
class CharacterModelController;
class KVDispatchPanel;

class KVDispatchMission : public platform::Component {
  public:
    using MineType = ZNConstants::MineType;

    // The shared knight picker opens for a slot of this mine's team (the purpose is
    // already dispatch and the mine the current one); bound by the picker's owner.
    struct Hooks {
        HXHook<int> showHeroesSelectPanel{"knight picker for a mine slot"};
    };
    static Hooks& hooks(platform::Engine& engine);

    // ---- scene values -------------------------------------------------------------------
    MineType mineType = MineType::WoodMine;
    int unlockedLevel = 1;  // best pass level needed to unlock
    int unlockPrice = 50;   // coins; also the base of the upgrade price
    int maxLevel = 30;
    int materialAddNumPerSecond = 1;

    // ---- state --------------------------------------------------------------------------
    int currentLevel = 0; // copy of the record's level
    int upgradePrice = 0;
    float t = 0; // seconds to the next tick

    // ---- scene references ---------------------------------------------------------------
    platform::Ref<platform::Object> lockedPanel, unlockedPanel, upgradeBtn;
    platform::Ref<platform::Text> conditionText, unlockPriceText, speedText, currOutputText, upgradePriceText,
        nextSpeedText, floatText;
    platform::Vec2 floatTextStart{};
    std::array<platform::Ref<CharacterModelController>, 3> imgHeroes; // imgHero1 to imgHero3
    platform::Ref<KVDispatchPanel> owner;

    void Update() override;

    void initDispatchMissionPanel();
    void refreshWoodMineState() { refreshMineState(); }
    void refreshStoneMineState() { refreshMineState(); }
    void refreshCopperMineState() { refreshMineState(); }
    void refreshUpgradeBtnState();
    // The slots' figures from the mine's team.
    void showTeam();

    // unlockPrice × (lv + 1)³.
    int getUpgradePriceByLevel(int lv) const;
    int getAddSpeed(int level) const { return level * materialAddNumPerSecond; }

    void unlockBtnTapped();
    void upgradeBtnTapped();
    void addMaterial();
    void addWoodEvent(int n);
    void addStoneEvent(int n);
    void addCopperEvent(int n);
    void showTextAnim(const std::string& text);

    void showHeroesSelectPanel(int slot);
    void setHeroImg(int slot, int hashcode);
    void setHeroImgEmpty(int slot);

    // The record's level of this mine.
    int recordLevel() const;

  private:
    void refreshMineState();
    void raiseRecordLevel();
    void added(int n, const char* resourceTerm);
};
