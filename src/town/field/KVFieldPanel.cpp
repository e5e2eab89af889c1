/*
 * Shows the field and answers its buttons. The two gated modes with a seen flag test the kingdom
 * level, mark the flag and go on to openHouse, while the circus also asks for a trained career.
 * openHouse activates the panel, fades it in and then fills it, so its figures are read again on
 * each opening. A tap on a locked mode ends in the unlock popup and opens nothing.
 */
#include "town/field/KVFieldPanel.h"

#include "knights/growth/KVKnightsUpPanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/scroll_rect.h"
#include "rules/ZNDataManager.h"
#include "shell/game/HXKingdomGate.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/field/KVHousePanel.h"

void KVFieldPanel::open(platform::Engine& engine) {
    auto* field = engine.findObjectOfType<KVFieldPanel>(true);
    if (!field) return platform::logWarning("field: the town has no field panel");
    field->gameObject().setActive(true);
    UIEffectManager::Instance().showAnimFadeIn(field->gameObject());
    field->resetScollViewPosition();
}

void KVFieldPanel::resetScollViewPosition() {
    // The content is put back at one fixed offset, so an earlier scroll position does not survive
    // a reopening. An unset scroll view or content is skipped.
    if (auto* s = scrollRect.get())
        if (auto* content = s->content.get()) content->transform.localPosition = {500, 500};
}

void KVFieldPanel::altarBtnTapped() {
    KVKnightsUpPanel::open(engine(), kStarUpTab);
    if (auto* dot = redDotController.get()) dot->hideRedDot();
}

void KVFieldPanel::openHouse(const platform::Ref<KVHousePanel>& house) {
    KVHousePanel* panel = house.get();
    if (!panel) return platform::logWarning("field: a side-mode panel is missing");
    panel->gameObject().setActive(true);
    UIEffectManager::Instance().showAnimFadeIn(panel->gameObject());
    panel->initHouse();
}

void KVFieldPanel::smallHouseBtnTapped() {
    // Level 4 itself passes and level 3 gets the popup. The seen flag is set only past this gate.
    if (HXKingdomGate::kingdomLevel() < kHutLevel) return ZNGameManager::Instance().createUnlockPopMsg(kHutLevel);
    HXKingdomGate::markSeen(kHutFlag);
    openHouse(hutPanel);
}

void KVFieldPanel::MountainBtnTapped() {
    if (HXKingdomGate::kingdomLevel() < kMountainLevel)
        return ZNGameManager::Instance().createUnlockPopMsg(kMountainLevel);
    HXKingdomGate::markSeen(kMountainFlag);
    openHouse(moutainPanel);
}

void KVFieldPanel::CircusBtnTapped() {
    if (HXKingdomGate::kingdomLevel() < kCircusLevel)
        return ZNGameManager::Instance().createUnlockPopMsg(kCircusLevel);
    const auto& p = *ZNDataManager::Instance().playerData;
    // One career above level 0 is enough; the message appears only when both are at 0 or below.
    if (p.DancerLv() <= 0 && p.TamerLv() <= 0)
        return void(YWPopoutController::CreatePopoutMessage(ZNGameManager::T("NeedUnlockCareer"), 901));
    openHouse(circusPanel);
}

void KVFieldPanel::popWillOpenMsg() {
    // On whole levels this means 102 or more: 102 reads "soon", while 101 is still told the level
    // it needs.
    if (HXKingdomGate::kingdomLevel() > kCircusLevel - 1)
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("MSG_WILL_OPEN_SOON"), 901);
    else
        ZNGameManager::Instance().createUnlockPopMsg(kCircusLevel);
}

void KVFieldPanel::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
