/*
 * Draws one block of ten levels and starts a run from it. A tap passes the lock and team checks
 * first, then resets the run's state in ZNGameManager and loads the game scene.
 */
#include "town/levels/KVSingleLevelItem.h"

#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

void KVSingleLevelItem::initSingleLevelItem() {
    if (levelText) levelText->text = std::to_string(startLv) + "-" + std::to_string(startLv + 9) + "F";
    const int p = ZNDataManager::Instance().GetMaxPassLevel();
    if (auto* lock = lockImg.get()) lock->setActive(isLevelLocked);
    if (auto* bg = bgImage.get()) {
        // The lock wins over the current mark. With 57 passed, the block from 51 is current; with
        // 50 passed it is still the block from 41.
        if (isLevelLocked)
            bg->sprite = bgSprites[1];
        else
            bg->sprite = bgSprites[startLv <= p && p <= startLv + 9 ? 2 : 0];
    }
    if (auto* group = bgCanvasGroup.get()) group->alpha = 1;
}

void KVSingleLevelItem::levelBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    if (isLevelLocked) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("PassLevelFirst"), 901);
        return;
    }
    if (dm.checkIFHeroTeamEmpty()) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("Select1Knight"), 901);
        return;
    }
    auto& gm = ZNGameManager::Instance();
    // The run's state is set before LoadScene: the present coins and highest passed level are
    // recorded, and the drops and free-coin count are cleared.
    gm.gameType = ZNConstants::GameType::Normal;
    gm.gameStartGoldNum = dm.GetCoin();
    gm.isGameFinished = false;
    gm.dropMaterials.assign(ZNConstants::materialTypeNum, 0);
    gm.freeCoinGetTimes = 0;
    gm.lastMaxPassLevel = dm.GetMaxPassLevel();
    gm.startLevel = gm.currentLevel = startLv;
    YWLoadingSceneController::loadingScenePreAnimationName().clear();
    YWLoadingSceneController::LoadScene("GameScene");
}
