/*
 * Both buttons of the fail screen lean on ZNGameSuccess: home uses its loadHome, and replay resets
 * the run before GameScene is loaded again.
 */
#include "battle/ZNGameFail.h"

#include "battle/ZNGameSuccess.h"
#include "shell/YWLoadingSceneController.h"

void ZNGameFail::homeBtnTapped() { ZNGameSuccess::loadHome(); }

void ZNGameFail::replayBtnTapped() {
    ZNGameSuccess::resetRunForReplay();
    YWLoadingSceneController::loadingScenePreAnimationName() = "";
    YWLoadingSceneController::LoadScene("GameScene");
}
