#include "shop/offers/KVRebatePanel.h"

#include "foundations/DateTime.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVRedDots.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"
#include "shop/offers/KVSingleCharge.h"
#include "shop/offers/KVSingleConsumeGem.h"
#include "shop/offers/RebateRewards.h"

#include <algorithm>
#include <cmath>

namespace {
GDEPlayerData& player() { return *ZNDataManager::Instance().playerData; }
}  // namespace

void KVRebatePanel::open(platform::Engine& engine) {
    if (auto* panel = engine.findObjectOfType<KVRebatePanel>(true)) return panel->rebateBtnTapped();
    platform::logWarning("rebate: the scene has no rebate panel");
}

void KVRebatePanel::rebateBtnTapped() {
    gameObject().setActive(true);
    gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(gameObject());
    initRebatePanel();
}

void KVRebatePanel::initRebatePanel() {
    // The town's badge is built after the panel; it is found at the first opening.
    if (!redDot) redDot = engine().findObjectOfType<KVReddotChargeConsume>(true);
    for (auto& c : chargeItems)
        if (auto* cell = c.get()) cell->redDot = redDot;
    for (auto& c : consumeItems)
        if (auto* cell = c.get()) cell->redDot = redDot;
    initChargePanel();
    initConsumePanel();
    chargeBtnTapped();
}

void KVRebatePanel::selectTab(int tab) {
    for (size_t i = 0; i < btnImgs.size(); ++i)
        if (auto* img = btnImgs[i].get(); img && btnSps.size() > 1) img->sprite = btnSps[int(i) == tab ? 1 : 0];
    if (auto* list = consumePanel.get(); list && list->activeSelf() != (tab == 1)) list->setActive(tab == 1);
}

void KVRebatePanel::chargeBtnTapped() { selectTab(0); }
void KVRebatePanel::consumeBtnTapped() { selectTab(1); }

void KVRebatePanel::initChargePanel() {
    chargeNum = player().playerChargeNum();
    if (auto* t = chargeNumText.get()) t->text = std::to_string(chargeNum);
    for (size_t i = 0; i < chargeItems.size(); ++i)
        if (auto* cell = chargeItems[i].get()) {
            cell->chargeIndex = int(i);
            cell->currNum = chargeNum;
            cell->initCharge();
        }
}

void KVRebatePanel::initConsumePanel() {
    consumeNum = player().playerConsumeGemNum();
    if (auto* t = consumeNumText.get()) t->text = std::to_string(consumeNum);
    for (size_t i = 0; i < consumeItems.size(); ++i)
        if (auto* cell = consumeItems[i].get()) {
            cell->consumeIndex = int(i);
            cell->currNum = consumeNum;
            cell->initConsume();
        }
    if (auto* t = cdTimeText.get()) t->text = ZNGameManager::T("TimeUp");
    // A text that does not parse is the earliest date: the window is over. A window that
    // is over stops the countdown at once, so opening the panel late keeps the total.
    const DateTime end = DateTime::parseMoment(player().gemConsumEndTime()).value_or(DateTime());
    const DateTime now = ZNDataManager::getMyCurrTime();
    remainT = end > now ? std::trunc((end - now).totalSeconds()) : -1;
}

void KVRebatePanel::Update() {
    if (remainT < 0) return;
    remainT -= engine().time().deltaTime();
    if (auto* t = cdTimeText.get()) t->text = rebaterewards::countdownText((long long)std::max(0.0, std::trunc(remainT)));
    if (remainT > 0) return;
    // The clock decides: game time may run ahead of it (a faster time scale), and a window
    // that has not ended keeps its spending total and counts on.
    initConsumePanel();
    if (remainT >= 0) return;
    player().set_playerConsumeGemNum(0);
    initConsumePanel();
}

void KVRebatePanel::closeBtnTapped() {
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    if (auto* dot = redDot.get()) dot->CheckRedDot();
}
