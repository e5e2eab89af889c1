/*
 * Prices grow with the square of the next level: level 4 costs 50 times the base.
 */
#include "town/buildings/BuildingPrices.h"

#include "foundations/ZNConstants.h"

int buildingUpgradePrice(int level) {
    return 2 * (level + 1) * (level + 1) * ZNConstants::castleUpgradePricePerLevel;
}
