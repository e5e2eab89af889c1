#pragma once
// The ability offer's layer, built in code into its holder of the battle scene.
class ZNGameController;

void buildAbilityLayer(ZNGameController& gc);
