/*
 * Records the wanted state in isShowRedDot first and then applies it, so the flag stays right even
 * without a dot object.
 */
#include "shell/badges/KVBasicRedDotController.h"

#include "platform/engine/object.h"

void KVBasicRedDotController::showRedDot() {
    isShowRedDot = true;
    refreshRedDotState();
}

void KVBasicRedDotController::hideRedDot() {
    isShowRedDot = false;
    refreshRedDotState();
}

void KVBasicRedDotController::refreshRedDotState() {
    platform::Object* dot = redDot.get();
    if (!dot) return;
    dot->setActive(isShowRedDot);
}
