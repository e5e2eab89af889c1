/*
 * Runs a rebirth from preview to reset. InitRelicPanel computes stoneNumAdd, and both the display
 * and the payment read that same copy. A confirm first settles any open compensation; after that
 * it starts IeReactiveAnim, which calls ClearData three seconds in to pay, reset the records and
 * raise the dimension. The new dimension then decides whether the story scene is loaded or the
 * player stays in the town. isProcessReactive keeps a second confirm or a close from cutting into
 * that sequence.
 */
#include "town/rebirth/KVRelicPanel.h"

#include "battle/effects/YWEffectManager.h"
#include "battle/effects/YWObjectPool.h"
#include "foundations/Utility.h"
#include "platform/engine/object.h"
#include "platform/ui/glitch_effect.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/KVHomeSkin.h"
#include "town/scene/ZNHomeScene.h"
#include "town/rebirth/ZNReactiveDoor.h"

using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;

namespace {
constexpr int kRebornSound = 9;
void setText(const platform::Ref<platform::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
void show(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

void KVRelicPanel::InitRelicPanel() {
    if (YWObjectPool* pool = YWObjectPool::Instance())
        pool->RegisterPoolingObject(YWEffectManager::templateOf("Revive"), 1);
    // GetData comes first, because UpdateStone prints what it stored. The compensation alert comes
    // last and so opens over a filled panel.
    stoneNumAdd.GetData();
    UpdateStone();
    CheckElfStoneCompensation();
}

void KVRelicPanel::UpdateStone() {
    const StoneNum& s = stoneNumAdd;
    // Both backgrounds are switched off first, so a repeated call leaves just one on: the first
    // for stones alone, the second for stones with crystals.
    show(stoneBg1, false);
    show(stoneBg2, false);
    setText(towerLevel, s.TowerLevelStone.ToString());
    setText(castleLevel, s.CastleLevelStone.ToString());
    setText(knightNum, s.KnightNumStone.ToString());
    setText(itemNum, s.ItemNumStone.ToString());
    setText(goldNum, s.GoldNumStone.ToString());
    setText(equipNum, s.EquipNumStone.ToString());
    std::string zoom = Utility::ReplaceAll(ZNGameManager::T("RelicStoneZoom"), "{0}", std::to_string(StoneNum::SumZoom()));
    setText(zoomNum, Utility::ReplaceAll(zoom, "{1}", std::to_string(StoneNum::PassLv())));
    if (s.CrystalNum == 0) {
        show(stoneBg1, true);
        setText(stoneNum1, s.StoneSumNum.ToString());
    } else {
        show(stoneBg2, true);
        setText(stoneNum2, s.StoneSumNum.ToString());
        setText(crystalNum, s.CrystalNum.ToString());
    }
}

void KVRelicPanel::CheckElfStoneCompensation() {
    auto& dm = ZNDataManager::Instance();
    auto& settings = *dm.settingData;
    const int dimension = dm.GetDimension();
    // A kingdom in dimension 0 has not been reborn and is owed nothing, so it is marked as
    // settled.
    if (dimension == 0) settings.set_GetElfStoneCompensation(1);
    if (settings.GetElfStoneCompensation() == 1) return;
    // The highest level times the square of the dimension: level 300 in dimension 2 gives 300 * 4
    // = 1200. The lambda captures the amount, so the sum paid is the sum the message named.
    const Number amount = Number(dm.GetMaxPassLevel()) * float(dimension * dimension);
    const std::string msg = Utility::ReplaceAll(ZNGameManager::T("ElfStoneCompensation"), "{0}", amount.ToString());
    YWPopoutController::CreateAnnoucePopout(
        "PopoutConfirmConLong", "", msg, 901, true, Alert::ConfrimOrCancel,
        [amount](YWPopoutController&, Answer a) {
            // Any other answer leaves the setting alone, and the offer returns at the next opening
            // or confirm.
            if (a != Answer::OnConfirm) return;
            auto& m = ZNDataManager::Instance();
            // Taken once: a second alert left open meanwhile must not pay again.
            if (m.settingData->GetElfStoneCompensation() == 1) return;
            m.addElfStoneNum(amount);
            m.settingData->set_GetElfStoneCompensation(1);
        },
        "con");
}

void KVRelicPanel::countTavernRebirth() {
    auto& player = *ZNDataManager::Instance().playerData;
    // Counts only at PugilistLv 1 and stops at the limit: 4 becomes 5, and 5 stays 5.
    if (player.PugilistLv() == 1 && player.Pugilist2_2() + 1 <= kTavernRebirths)
        player.set_Pugilist2_2(player.Pugilist2_2() + 1);
}

void KVRelicPanel::ConfirmReactiveBtnTapped() {
    // Counted ahead of the checks, so a confirm that leads only to the compensation offer is an
    // attempt too.
    countTavernRebirth();
    // The compensation is worked out from the dimension and the highest level, and ClearData
    // changes both, so it has to be settled before a rebirth may start.
    if (ZNDataManager::Instance().settingData->GetElfStoneCompensation() == 0) {
        CheckElfStoneCompensation();
        return;
    }
    if (isProcessReactive) return;
    isProcessReactive = true;
    holdBackKey(true);
    PlayReactiveAnim();
    startCoroutine(IeReactiveAnim());
}

void KVRelicPanel::PlayReactiveAnim() { YWEffectManager::Instance().playCommonEffectRevive(0, 0, 200); }

platform::Sequence KVRelicPanel::IeReactiveAnim() {
    show(rebornAnim, true);
    if (YWSoundManager* sound = ZNGameManager::Instance().audioManager.get()) sound->PlayButtonSound(kRebornSound);
    co_await platform::waitSeconds(3.0f);
    // Zero alpha hides the panel but leaves its object active, since this sequence still has to
    // run on to hidePanel.
    if (auto* group = gameObject().getComponent<platform::CanvasGroup>()) group->alpha = 0;
    ClearData();
    co_await platform::waitSeconds(1.0f);
    // Read after ClearData, so this is the new dimension. Going from 3 to 4 still loads the story;
    // going from 4 to 5 is the first crossing that stays in the town.
    const int dimension = ZNDataManager::Instance().GetDimension();
    const bool crossing = dimension > kStoryDimensions;
    if (crossing)
        if (auto* g = glitch.get()) g->setOn(true);
    co_await platform::waitSeconds(0.5f);
    if (crossing) {
        co_await platform::waitSeconds(1.5f);
        if (auto* g = glitch.get()) g->setOn(false);
        showCrossDimension(dimension);
        co_await platform::waitSeconds(0.5f);
        show(rebornAnim, false);
        hidePanel();
        co_return;
    }
    auto& gm = ZNGameManager::Instance();
    ZNDataManager::Instance().settingData->set_openSceneAnimPlayed(0);
    // While isUploadingWQData is set the scene change is left out and the panel only closes.
    if (!gm.isUploadingWQData) {
        YWLoadingSceneController::LoadScene("new");
        YWLoadingSceneController::loadingScenePreAnimationName() = "";
    }
    hidePanel();
}

void KVRelicPanel::showCrossDimension(int dimension) {
    const std::string msg =
        Utility::ReplaceAll(ZNGameManager::T("C7CrossDimension"), "{0}", std::to_string(dimension));
    YWPopoutController::CreatePopoutAlert("", msg, 901, true, Alert::ConfrimMessage, {}, "");
    if (ZNHomeScene* home = homeScene.get()) {
        home->refreshHomeInfo();
        // The town stays open across this crossing: it takes on the new dimension's look here.
        if (KVHomeSkin* skin = home->homeSkin.get()) skin->changeSkinByDimension(dimension);
    }
}

// Both endings of the sequence must pass through here, as this gives the back key back.
// CloseBtnTapped can do without it because the key is held only once a rebirth has started.
void KVRelicPanel::hidePanel() {
    holdBackKey(false);
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
}

void KVRelicPanel::holdBackKey(bool hold) { KVAndroidBackController::Instance().enableBackBtn = !hold; }

void KVRelicPanel::AddStone() {
    auto& dm = ZNDataManager::Instance();
    dm.addElfStoneNum(stoneNumAdd.StoneSumNum);
    // The same chapter condition under which GetData works out crystals at all.
    if (dm.playerData->unlockedChapter() > 0) dm.addCrystalNum(stoneNumAdd.CrystalNum);
}

void KVRelicPanel::ClearData() {
    auto& dm = ZNDataManager::Instance();
    auto& player = *dm.playerData;
    auto& settings = *dm.settingData;
    // The payment must come before the reset, because AddStone still reads unlockedChapter from
    // the old record. The player and settings references are used on both sides of the reset, so
    // resetPlayerData has to refill those objects, not replace them.
    AddStone();                                                      // 1
    dm.resetPlayerData();                                            // 2
    // With two chapters unlocked the new kingdom starts at 2 * 500 + 1 = 1001, with none at 1.
    dm.SetMaxPassLevel(player.unlockedChapter() * 500 + 1);          // 3
    dm.SetDimension(dm.GetDimension() + 1);                          // 4
    if (ZNReactiveDoor* door = reactiveDoor.get()) door->initReactiveDoor(); // 5
    if (!player.keepJob()) settings.set_JobsLockState(0);            // 6
    if (!player.keepForge()) settings.set_ForgeLockState(0);
    // Each reset time keeps its own format: the goods carry a date alone, the missions and
    // employers a date with hours, minutes and seconds.
    settings.set_missionRefreshTime("19700101000000");               // 7
    settings.set_goodsRefreshTime("19700101");
    settings.set_employersRefreshTime("19700101000000");
    dm.SetupDatas();                                                 // 8
    if (ZNHomeScene* home = homeScene.get()) home->refreshRedDots(); // 9
}

void KVRelicPanel::CloseBtnTapped() {
    if (isProcessReactive) return;
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    if (ZNHomeScene* home = homeScene.get()) home->refreshHomeInfo();
}

void KVRelicPanel::InfoBtnTapped() { ZNGameManager::Instance().createHintPopout(stoneNumAdd.BillingInfo); }
