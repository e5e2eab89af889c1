#pragma once
// What a town building's next level costs in coins. The building panel shows and takes this
// price; a balance change of the buildings touches this file only.

// The coins that raise a building from level `level` to the next (level 0: not built yet).
int buildingUpgradePrice(int level);
