#pragma once
// The battle scene's own buttons and the layers that end a level or a run, built in
// code into the scene's canvas and the controller's layer holders.
namespace platform {
class Object;
}
class ZNBattleManager;
class ZNGameController;

void buildBattleButtons(platform::Object& canvas, ZNGameController& gc, ZNBattleManager& bm);
void buildLevelEndLayers(ZNGameController& gc);
