#include "town/mines/KVDispatchPanel.h"

#include "foundations/DateTime.h"
#include "foundations/Number.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/popouts/UIEffectManager.h"
#include "town/mines/KVDispatchExchange.h"
#include "town/mines/KVDispatchMission.h"

namespace {
void dispatchPanelSetText(const platform::Ref<platform::Text>& t, std::string s) {
    if (auto* p = t.get()) p->text = std::move(s);
}
} // namespace

KVDispatchPanel::Hooks& KVDispatchPanel::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

void KVDispatchPanel::open(platform::Engine& engine) {
    auto* panel = engine.findObjectOfType<KVDispatchPanel>(true);
    if (!panel) {
        platform::logWarning("the mines panel is not in this scene");
        return;
    }
    UIEffectManager::Instance().showAnimFadeIn(panel->gameObject());
    panel->initDispatchPanel();
    panel->resetScollViewPosition();
}

std::array<KVDispatchMission*, 3> KVDispatchPanel::missions() const {
    return {woodMission.get(), stoneMission.get(), copperMission.get()};
}

void KVDispatchPanel::initDispatchPanel() {
    checkTut();
    if (auto* dot = minesRedDot.get()) dot->hideRedDot();
    if (auto* dot = exchangeRedDot.get()) dot->CheckRedDot();
    updateMaterialNum();
    refreshMaterialNum();
    for (auto* m : missions())
        if (m) m->initDispatchMissionPanel();
    refreshMaterialSpeed();
}

void KVDispatchPanel::checkTut() {
    auto& settings = *ZNDataManager::Instance().settingData;
    if (settings.tut_jobs() != 0) return;
    settings.set_tut_jobs(1);
    hooks(engine()).tut_jobs();
}

// A clock set back behind the stored moment has earned nothing and moves nothing: the
// moment stays, so turning the clock forward again cannot pay the same hours twice.
void KVDispatchPanel::updateMaterialNum() {
    auto& dm = ZNDataManager::Instance();
    const DateTime now = ZNDataManager::getMyCurrTime();
    if (auto last = DateTime::parseMoment(dm.settingData->lastDispatchCalculateTime()); last && now < *last) return;
    const int s = dm.getOfflineSeconds();
    const int wood = dm.getWoodMineSpeed(), stone = dm.getStoneMineSpeed(), copper = dm.getCopperMineSpeed();
    if (s > 0 && (wood != 0 || stone != 0 || copper != 0)) {
        // Each product fits an int: at most 28,800 s × level 30.
        dm.changeWoodNum(s * wood);
        dm.changeStoneNum(s * stone);
        dm.changeCopperNum(s * copper);
    }
    dm.setLastDispatchCalculateTime(now);
}

void KVDispatchPanel::refreshMaterialNum() { showStocks(woodNumText.get(), stoneNumText.get(), copperNumText.get()); }

void KVDispatchPanel::showStocks(platform::Text* wood, platform::Text* stone, platform::Text* copper) {
    auto& dm = ZNDataManager::Instance();
    if (wood) wood->text = Number(dm.getWoodNum()).ToString();
    if (stone) stone->text = Number(dm.getStoneNum()).ToString();
    if (copper) copper->text = Number(dm.getCopperNum()).ToString();
}

void KVDispatchPanel::refreshMaterialSpeed() {
    auto speed = [](const platform::Ref<KVDispatchMission>& m) {
        const KVDispatchMission* p = m.get();
        return std::to_string(p ? p->currentLevel * p->materialAddNumPerSecond : 0) + "/s";
    };
    dispatchPanelSetText(woodSpeedText, speed(woodMission));
    dispatchPanelSetText(stoneSpeedText, speed(stoneMission));
    dispatchPanelSetText(copperSpeedText, speed(copperMission));
}

void KVDispatchPanel::exchangeBtnTapped() {
    if (auto* dot = exchangeRedDot.get()) dot->hideRedDot();
    auto* exchange = exchangePanel.get();
    if (!exchange) return;
    UIEffectManager::Instance().showAnimFadeIn(exchange->gameObject());
    exchange->ratio = 1;
    exchange->currentTypeIndex = 0;
    exchange->initDispatchExchange();
}

void KVDispatchPanel::resetScollViewPosition() {
    if (auto* s = scrollView.get()) UIEffectManager::Instance().ScrollToTop(*s);
}

void KVDispatchPanel::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
