/*
 * Decides when the dimension-boss button appears in the town and carries a tap through to the
 * fight. Start compares the best level with the unlocked chapter and plays a waiting end dialogue.
 * A tap checks the team and the level, asks for confirmation and may play an opening dialogue
 * before enterGame fills the run state in ZNGameManager and loads the battle scene. The unlocked
 * chapter serves as the boss index throughout.
 */
#include "battle/scene/KVDimensionBoss.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/settings_store.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/tutorial/KVTutsController.h"
#include "shell/tutorial/YWDialogManager.h"
#include "shell/tutorial/YWDialogsManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <string>

namespace {
using Alert = YWPopoutController::AlertType;
using Action = YWPopoutController::ActionType;

// Replaces the first "{0}" and leaves a text without the placeholder unchanged.
std::string withNumber(const std::string& text, long long n) {
    std::string out = text;
    if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, std::to_string(n));
    return out;
}
}  // namespace

std::string KVDimensionBoss::startDiaKey(int bossIndex) { return "DIAL_BOSS_START_" + std::to_string(bossIndex); }

// The reference set on the component wins over the singleton; the result can still be null, so
// callers test it.
YWDialogsManager* KVDimensionBoss::dialogs() const {
    return dialogsManager ? dialogsManager.get() : YWDialogsManager::Instance();
}

void KVDimensionBoss::Start() {
    ZNDataManager& dm = ZNDataManager::Instance();
    const int c = dm.getUnlockedChapter();
    const int best = dm.GetNewBestLevel();
    if (bossBtnTitle) bossBtnTitle->text = ZNGameManager::T("C7PassLv9");
    // Unlocked chapter 1 needs a best level of 1000: 999 hides the button, 1000 shows it. The
    // 64-bit arithmetic keeps the product from overflowing.
    if (int64_t(best) < int64_t(c) * 500 + 500) {
        gameObject().setActive(false);
    } else {
        gameObject().setActive(true);
        auto& tuts = dm.settingData->newTuts;
        // The size test covers stored lists too short to hold this entry. The mark is saved before
        // the controller is looked up, so the entry counts as used even if nothing is shown.
        if (tuts && tuts->size() > size_t(kTutEntry) && !(*tuts)[kTutEntry]) {
            (*tuts)[kTutEntry] = true;
            dm.settingData->Set_newTuts();
            // The town's one-time tutorials run only while its tutorial is switched on.
            KVTutsController* t = tutsController ? tutsController.get() : KVTutsController::Instance();
            if (t && KVTutsHooks::of(engine()).firstRunStages) t->showTutDimensionBoss();
        }
    }
    // Outside the branch above, so the end dialogue also plays on a visit where the button was
    // just hidden.
    if (dm.playerData->showChapterEndDia()) {
        showEndDia();
        dm.playerData->set_showChapterEndDia(false);
    }
}

void KVDimensionBoss::showEndDia() {
    YWDialogsManager* d = dialogs();
    if (!d) return;
    // The unlocked chapter already points at the next boss: chapter 3 plays the ending of index 2.
    const int index = ZNDataManager::Instance().getUnlockedChapter() - 1;
    YWDialogManager::play(engine(), d->getDimensionBossDia(true, index), "dialogs_dboss_end_" + std::to_string(index));
}

void KVDimensionBoss::BossBtnTapped() {
    ZNDataManager& dm = ZNDataManager::Instance();
    if (dm.checkIFHeroTeamEmpty()) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("Select1Knight"), 901);
        return;
    }
    const int n = dm.getUnlockedChapter();
    // The same limit as in Start, written as a division: for chapter 1, 999 / 500 is 1 and fails,
    // 1000 / 500 is 2 and passes.
    if (n < dm.GetNewBestLevel() / 500) {
        showDiaBoss(n);
        return;
    }
    YWPopoutController::CreatePopoutAlert("", withNumber(ZNGameManager::T("PassLevelMsg"), int64_t(n) * 500 + 500), 901,
                                          true, Alert::ConfrimMessage, {}, "");
}

void KVDimensionBoss::showDiaBoss(int bossIndex) {
    platform::Ref<KVDimensionBoss> self = this;
    YWPopoutController::CreateBossPopoutAlert(
        "", ZNGameManager::T("C7PassLv10"), 901, true, Alert::ConfrimOrCancel,
        [self, bossIndex](YWPopoutController&, Action a) {
            // Cancelling changes nothing, and the popout may outlive this component, hence the
            // test of self.
            if (a != Action::OnConfirm || !self) return;
            platform::SettingsStore& store = self->engine().settings();
            const std::string key = startDiaKey(bossIndex);
            YWDialogsManager* d = self->dialogs();
            if (store.getInt(key, 0) != 0 || !d) {
                self->enterGame();
                return;
            }
            // The played mark is written in the callback, not here, so a dialogue that could not
            // be opened is tried again next time.
            const bool played = YWDialogManager::play(self->engine(), d->getDimensionBossDia(false, bossIndex),
                                                      "dialogs_dboss_" + std::to_string(bossIndex), [self, key] {
                                                          if (!self) return;
                                                          self->engine().settings().setInt(key, 1);
                                                          self->enterGame();
                                                      });
            // Without a dialogue box the fight still starts.
            if (!played) self->enterGame();
        },
        "con");
}

// All run state is set before LoadScene, because the battle scene reads gameType and currentLevel
// from ZNGameManager while it sets itself up.
void KVDimensionBoss::enterGame() {
    ZNGameManager& gm = ZNGameManager::Instance();
    gm.gameType = ZNConstants::GameType::DimensionBoss;
    gm.gameStartGoldNum = ZNDataManager::Instance().GetCoin();
    gm.isGameFinished = false;
    gm.dropMaterials.assign(size_t(ZNConstants::materialTypeNum), 0);
    gm.freeCoinGetTimes = 0;
    gm.startLevel = kBossLevel;
    gm.currentLevel = kBossLevel;
    YWLoadingSceneController::loadingScenePreAnimationName().clear();
    YWLoadingSceneController::LoadScene("GameScene");
}
