// The tamer quest's third step: the daily dungeon entry, its single knight and the
// summon after the run has passed level 100.
#include "foundations/DateTime.h"
#include "knights/careers/KVFinishTask.h"
#include "knights/growth/KVSingleTrainItem.h"
#include "knights/careers/KVTamerPanel.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;
// Popup depth 901 is also the one finishStep3 passes to its alert.
void tamerPanelDungeonMessage(const char* term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), 901); }
GDEPlayerData& tamerPanelDungeonPlayer() { return *ZNDataManager::Instance().playerData; }
}  // namespace

// Compares the saved time of the last entry with the current time, writes 1/1 or 0/1 into the
// counter and returns the answer. AddHeroBtnTapped and EnterDungeon call it again instead of
// reading tab3_DungeonCanEnter, since the wait may have run out while the page stood open.
bool KVTamerPanel::RefreshDungeonState() {
    const std::string last = ZNDataManager::Instance().settingData->lastTamerDungeonTime();
    bool allowed = true;
    bool noLimit = false;
#ifdef VANTORELS_DEV_TOOLS
    noLimit = debug_DungeonNoLimit;
#endif
    // With no saved time there is nothing to wait for, and allowed keeps its true.
    if (!noLimit && !last.empty()) {
        // An unreadable time counts as long ago rather than locking the dungeon for good.
        if (auto at = DateTime::parseMoment(last)) {
            const auto waited = ZNDataManager::getMyCurrTime() - *at;
            // The test is strict: an entry exactly kEntryWaitSeconds old still blocks. The cast
            // comes before the multiplication so that the product is formed in 64 bits.
            allowed = waited.totalMilliseconds() > int64_t(kEntryWaitSeconds) * 1000;
        }
    }
    if (auto* t = tab3_remainTimeText.get())
        t->text = ZNGameManager::T("DungeonEnterRemain") + (allowed ? " 1/1" : " 0/1");
    return allowed;
}

void KVTamerPanel::RefreshTab3() {
    tab3_DungeonCanEnter = RefreshDungeonState();
    if (auto* b = tab3_infoButton.get()) b->setActive(tab3_DungeonCanEnter);
    if (auto* b = tab3_enterDungeonBtn.get()) b->setActive(tab3_DungeonCanEnter);
    // The choice is held by the game manager, not by the page, so it is cleared together with the
    // slot and the strength text; otherwise EnterDungeon could take a knight the page no longer
    // shows.
    ZNGameManager::Instance().tmaerDungeonSelectedHashcode = 0;
    if (auto* s = selectHero.get()) s->initEmpty();
    if (auto* t = tab3_FightText.get()) t->gameObject().setActive(false);
    if (auto* t = tab3Gift2Num.get()) t->text = "X" + std::to_string(kSummonStoneNum);
    if (auto* t = tab3Gift3Num.get()) t->text = "X" + std::to_string(kTab3Gems);
    const int step = AnimalHouseLevel();
    // The button sits outside the three pages. At step 3 it offers the summon, until finishStep3
    // has set TamerLv to 1.
    if (auto* b = enterBtn.get()) b->setActive(step == 3 && tamerPanelDungeonPlayer().TamerLv() <= 0);
    if (auto* t = enterBtnText.get(); t && step == 3) t->text = ZNGameManager::T("Summon");
    if (auto* pos = tab3_FinishPos.get(); pos && step > 2) KVFinishTask::SetFinishDisplay(*pos, true);
    if (auto* go = tab3_go.get()) go->setActive(step < 3);
}

void KVTamerPanel::AddHeroBtnTapped(int) {
    if (!RefreshDungeonState()) return;
    auto* picker = heroesSelectPanel.get();
    if (!picker) picker = ZNHeroesSelect::find(engine());
    if (!picker) return;
    // The picker calls back later, so the lambda holds a Ref and tests it rather than keeping a
    // bare this.
    platform::Ref<KVTamerPanel> self(this);
    picker->receivers[size_t(ZNConstants::KnightSelectType::TamerDungeon)] = [self](int hash, ZNSingleItem&) {
        if (auto* p = self.get()) p->chooseKnight(hash);
    };
    picker->openFor(ZNConstants::KnightSelectType::TamerDungeon);
    picker->trainKnightsInit(nullptr, ZNGameManager::Instance().tmaerDungeonSelectedHashcode);
}

// A knight below kDungeonPower is stored too and merely shown in red; the refusal comes in
// EnterDungeon.
void KVTamerPanel::chooseKnight(int heroHashcode) {
    ZNGameManager::Instance().tmaerDungeonSelectedHashcode = heroHashcode;
    const Number force = ZNDataManager::Instance().getHeroWithEquipFightForce(heroHashcode);
    const bool strong = force >= Number(kDungeonPower);
    if (auto* t = tab3_FightText.get()) {
        t->gameObject().setActive(true);
        t->text = ZNGameManager::T("HeroFight") + (strong ? "<color=green>" : "<color=red>") + force.ToString() +
                  "</color>\n" + ZNGameManager::T("reqPower") + Number(kDungeonPower).ToString();
    }
    if (auto* s = selectHero.get()) s->InitKnight(heroHashcode);
}

void KVTamerPanel::RemoveHero() {
    ZNGameManager::Instance().tmaerDungeonSelectedHashcode = 0;
    if (auto* s = selectHero.get()) s->initEmpty();
    if (auto* t = tab3_FightText.get()) t->gameObject().setActive(false);
}

void KVTamerPanel::EnterDungeon() {
    auto& gm = ZNGameManager::Instance();
    auto& dm = ZNDataManager::Instance();
    const int hash = gm.tmaerDungeonSelectedHashcode;
    // The chosen hash may be older than the roster, so ownership is tested again at the tap, and
    // before the strength is looked up. Strength equal to kDungeonPower is enough, which matches
    // the green text in chooseKnight.
    if (!RefreshDungeonState() || hash == 0 || !dm.GetHeroOwnedByHashcode(hash) || tamerPanelDungeonPlayer().TamerLv() != 0 ||
        dm.getHeroWithEquipFightForce(hash) < Number(kDungeonPower))
        return tamerPanelDungeonMessage("DungeonCantEnter");
    // The entry is the day's one: it counts from now, whatever the run's outcome.
    dm.settingData->set_lastTamerDungeonTime(ZNDataManager::getMyCurrTime().momentText());
    // The run's state is complete before the scene load is requested: the coins held on entry, one
    // zeroed slot per material type, and both levels at 1.
    gm.gameType = ZNConstants::GameType::TmaerDungeon;
    gm.gameStartGoldNum = dm.GetCoin();
    gm.isGameFinished = false;
    gm.dropMaterials.assign(size_t(ZNConstants::materialTypeNum), 0);
    gm.freeCoinGetTimes = 0;
    gm.startLevel = 1;
    gm.currentLevel = 1;
    YWLoadingSceneController::loadingScenePreAnimationName().clear();
    YWLoadingSceneController::LoadScene("GameScene");
}

void KVTamerPanel::finishStep3() {
    auto& dm = ZNDataManager::Instance();
    // TamerLv must still be 0, so a call after a paid summon gets the message and no second
    // reward.
    if (AnimalHouseLevel() <= 2 || tamerPanelDungeonPlayer().TamerLv() != 0) return tamerPanelDungeonMessage("taskNotFinish");
    dm.addMaterial(kSummonStone, kSummonStoneNum);
    dm.ChangeGem(kTab3Gems);
    tamerPanelDungeonPlayer().set_TamerLv(1);
    platform::Ref<KVTamerPanel> self(this);
    YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("finishTamerTask"), 901, true, Alert::ConfrimMessage,
                                          [self](YWPopoutController&, Answer) {
                                              if (auto* panel = self.get()) panel->ReturnBtnTapped();
                                          }, "");
    Refresh();
}
