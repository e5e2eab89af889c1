#include "town/mines/KVDispatchMission.h"

#include "battle/figures/CharacterModelController.h"
#include "foundations/Number.h"
#include "foundations/Utility.h"
#include "knights/roster/KVHeroInfo.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/mines/KVDispatchPanel.h"

#include <array>
#include <cmath>

namespace {
using Mine = ZNConstants::MineType;
constexpr int kOrder = 901;
constexpr float kFloatSeconds = 0.8f;
constexpr float kFloatRise = 20;

std::string dispatchMissionTerm(std::string_view term) { return ZNGameManager::T(term); }
void message(const std::string& text) { YWPopoutController::CreatePopoutMessage(text, kOrder); }
std::string perSecond(int n) { return "+" + std::to_string(n) + "/s"; }
void dispatchMissionSetText(const platform::Ref<platform::Text>& t, std::string s) {
    if (auto* p = t.get()) p->text = std::move(s);
}
void show(const platform::Ref<platform::Object>& o, bool on) {
    if (auto* p = o.get()) p->setActive(on);
}
} // namespace

KVDispatchMission::Hooks& KVDispatchMission::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

int KVDispatchMission::recordLevel() const {
    auto& dm = ZNDataManager::Instance();
    switch (mineType) {
    case Mine::WoodMine: return dm.getWoodMineLv();
    case Mine::StoneMine: return dm.getStoneMineLv();
    case Mine::CopperMine: return dm.getCopperMineLv();
    }
    return 0;
}

void KVDispatchMission::raiseRecordLevel() {
    auto& dm = ZNDataManager::Instance();
    switch (mineType) {
    case Mine::WoodMine: return dm.upgradeWoodMineLv();
    case Mine::StoneMine: return dm.upgradeStoneMineLv();
    case Mine::CopperMine: return dm.upgradeCopperMineLv();
    }
}

void KVDispatchMission::initDispatchMissionPanel() {
    switch (mineType) {
    case Mine::WoodMine: return refreshWoodMineState();
    case Mine::StoneMine: return refreshStoneMineState();
    case Mine::CopperMine: return refreshCopperMineState();
    }
}

void KVDispatchMission::refreshMineState() {
    const int lv = recordLevel();
    currentLevel = lv;
    show(lockedPanel, lv == 0);
    show(unlockedPanel, lv >= 1);
    if (lv == 0) {
        dispatchMissionSetText(conditionText, Utility::ReplaceAll(dispatchMissionTerm("PassLevel"), "{0}", std::to_string(unlockedLevel)));
        dispatchMissionSetText(unlockPriceText, std::to_string(unlockPrice));
        return;
    }
    showTeam();
    dispatchMissionSetText(speedText, perSecond(getAddSpeed(lv)));
    dispatchMissionSetText(currOutputText, perSecond(getAddSpeed(lv)));
    upgradePrice = getUpgradePriceByLevel(lv);
    dispatchMissionSetText(upgradePriceText, Number(upgradePrice).ToString());
    refreshUpgradeBtnState();
}

// Each slot shows the knight the mine's team holds there, or stays empty.
void KVDispatchMission::showTeam() {
    auto& dm = ZNDataManager::Instance();
    std::array<int, 3> team{};
    const auto read = [&team](const auto* t) {
        if (t) team = {t->knight1Hashcode(), t->knight2Hashcode(), t->knight3Hashcode()};
    };
    switch (mineType) {
    case Mine::WoodMine: read(dm.woodTeam.get()); break;
    case Mine::StoneMine: read(dm.stoneTeam.get()); break;
    case Mine::CopperMine: read(dm.copperTeam.get()); break;
    }
    for (int slot = 0; slot < 3; ++slot) {
        const int hash = team[size_t(slot)];
        if (hash != 0 && dm.GetHeroOwnedByHashcode(hash)) setHeroImg(slot, hash);
        else setHeroImgEmpty(slot);
    }
}

void KVDispatchMission::refreshUpgradeBtnState() {
    const bool below = currentLevel < maxLevel;
    show(upgradeBtn, below);
    if (below) dispatchMissionSetText(nextSpeedText, perSecond(getAddSpeed(currentLevel + 1)));
}

// The cube is taken in floating point and truncated before the multiplication.
int KVDispatchMission::getUpgradePriceByLevel(int lv) const {
    return unlockPrice * int(std::pow(double(lv + 1), 3.0));
}

void KVDispatchMission::unlockBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    if (dm.GetMaxPassLevel() < unlockedLevel)
        return message(Utility::ReplaceAll(dispatchMissionTerm("PassLevelMsg"), "{0}", std::to_string(unlockedLevel)));
    if (dm.GetCoin() < Number(unlockPrice)) return message(dispatchMissionTerm("CoinsNotEnough"));
    dm.SubCoin(unlockPrice);
    raiseRecordLevel();
    initDispatchMissionPanel();
    message(dispatchMissionTerm("UnlockSuccess"));
}

void KVDispatchMission::upgradeBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    if (currentLevel >= maxLevel) return message(dispatchMissionTerm("MAXLevel"));
    if (dm.GetCoin() < Number(upgradePrice)) return message(dispatchMissionTerm("CoinsNotEnough"));
    dm.SubCoin(upgradePrice);
    raiseRecordLevel();
    initDispatchMissionPanel();
    message(dispatchMissionTerm("UpgradeSuccess"));
}

// Counted on game time; the offline moment is left alone, so the next opening pays
// the time the panel was open again.
void KVDispatchMission::Update() {
    t -= engine().time().deltaTime();
    if (t > 0) return;
    t = 1;
    addMaterial();
}

void KVDispatchMission::addMaterial() {
    const int n = currentLevel * materialAddNumPerSecond;
    switch (mineType) {
    case Mine::WoodMine: return addWoodEvent(n);
    case Mine::StoneMine: return addStoneEvent(n);
    case Mine::CopperMine: return addCopperEvent(n);
    }
}

void KVDispatchMission::addWoodEvent(int n) {
    ZNDataManager::Instance().changeWoodNum(n);
    added(n, "Wood");
}
void KVDispatchMission::addStoneEvent(int n) {
    ZNDataManager::Instance().changeStoneNum(n);
    added(n, "Stone");
}
void KVDispatchMission::addCopperEvent(int n) {
    ZNDataManager::Instance().changeCopperNum(n);
    added(n, "Copper");
}

void KVDispatchMission::added(int n, const char* resourceTerm) {
    showTextAnim("+" + std::to_string(n) + " " + dispatchMissionTerm(resourceTerm));
    if (auto* panel = owner.get()) panel->refreshMaterialNum();
}

void KVDispatchMission::showTextAnim(const std::string& text) {
    auto* f = floatText.get();
    if (!f) return;
    f->text = text;
    platform::Object& o = f->gameObject();
    platform::tween::kill(o);
    platform::tween::kill(*f);
    platform::setLocalPosition(o, floatTextStart);
    f->color.a = 1;
    platform::tween::alpha(*f, 0, kFloatSeconds);
    platform::tween::localMove(o, {floatTextStart.x, floatTextStart.y + kFloatRise}, kFloatSeconds);
}

void KVDispatchMission::showHeroesSelectPanel(int slot) {
    auto& gm = ZNGameManager::Instance();
    gm.knightSelectType = ZNConstants::KnightSelectType::Dispatch;
    gm.currentMineType = mineType;
    hooks(engine()).showHeroesSelectPanel(slot);
}

void KVDispatchMission::setHeroImg(int slot, int hashcode) {
    if (slot < 0 || slot >= int(imgHeroes.size())) return;
    auto* model = imgHeroes[size_t(slot)].get();
    if (!model) return;
    const int id = ZNDataManager::Instance().getHeroIdByHashCode(hashcode);
    model->initCharacterModel(hashcode, ZNConstants::CharacterAnimType(KVHeroInfo::careerIndexOf(id)),
                              ZNConstants::KNIGHTS_MODLE_RATIO);
}

void KVDispatchMission::setHeroImgEmpty(int slot) {
    if (slot < 0 || slot >= int(imgHeroes.size())) return;
    if (auto* model = imgHeroes[size_t(slot)].get()) model->setEmptyCharacterModel();
}
