/*
 * Forwards both taps to the result panel's static functions; a replay resets the run before
 * loading the scene.
 */
#include "battle/results/ZNGameFail.h"

#include "battle/results/ZNGameSuccess.h"
#include "shell/startup/YWLoadingSceneController.h"

void ZNGameFail::homeBtnTapped() { ZNGameSuccess::loadHome(); }

void ZNGameFail::replayBtnTapped() {
    ZNGameSuccess::resetRunForReplay();
    YWLoadingSceneController::loadingScenePreAnimationName() = "";
    YWLoadingSceneController::LoadScene("GameScene");
}
