/*
 * Slides a flag along a ten-step bar, a little each frame, from setUpLevelAnim until it reaches
 * its step.
 */
#include "battle/scene/LevelBarManager.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "shell/game/ZNGameManager.h"

void LevelBarManager::setUpLevelAnim() {
    const int step = ZNGameManager::Instance().currentLevel % 10;
    // Level 43 gives step 3; level 40 gives remainder 0, meaning step 10.
    currLv = step == 0 ? 10 : step;
    startActionFlag = true;
}

void LevelBarManager::placeFlag(float x) {
    if (levelFlag) levelFlag->transform.localPosition.x = x;
    startActionFlag = false;
}

void LevelBarManager::Update() {
    if (!startActionFlag) return;
    if (!levelFlag || currLv <= 1) {
        if (levelFlag) levelFlag->transform.localPosition = levelPos[0];
        startActionFlag = false;
        return;
    }
    const float target = levelPos[size_t(currLv - 1)].x;
    float& x = levelFlag->transform.localPosition.x;
    // The flag only moves right, and a frame that overshoots is set back to the target.
    x += engine().time().deltaTime() * 0.5f * speed;
    if (x >= target) placeFlag(target);
}
